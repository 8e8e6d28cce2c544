/*
 * Checks a request as a whole before its blocks are worked on: how many blocks there are, whether
 * their tickets differ, and whether the PDF files can be written. Each check logs the first
 * problem it meets and answers with that problem's code, leaving the blocks unchanged. The two
 * checks on the blocks share one helper that refuses missing or empty Nutzdaten, while the print
 * check accepts an empty list and looks at nothing unless printing is wanted. It alone reaches
 * outside the request, by probing the file system.
 */
#include "ust/steps/RequestChecks.h"

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/pdfname/PdfFileName.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IFileSystemObject.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"
#include "util/PlatformFiles.h"

#include <cstdio>
#include <set>
#include <string>

namespace tarq::qov2 {

namespace {

constexpr const char* FALSCHES_FORMAT =
    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
constexpr const char* KEINE_NUTZDATEN = "Interner Fehler: Es liegen keine Nutzdaten vor";

// Null stands for two cases, a request without Nutzdaten and Nutzdaten of another type; callers
// report both as the wrong format.
QOVNutzdatenListe* nutzdatenListe(plugin2::iface::IProcessingRequest* request) {
    return dynamic_cast<QOVNutzdatenListe*>(request->getNutzdaten());
}

// The request's data blocks as a check over all of them needs them: in the module's format and at
// least one. What is missing is logged and answered with its code; OK: `liste` holds the blocks.
int nichtleereNutzdatenListe(plugin2::iface::IProcessingRequest* request, const QOVNutzdatenListe*& liste) {
    // The output is set even when the answer is a failure, to null or to the empty list, so
    // callers may use it only after OK.
    liste = nutzdatenListe(request);
    if (liste == nullptr) {
        logZeile(4, FALSCHES_FORMAT);
        return Ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    if (liste->size() == 0) {
        logZeile(4, KEINE_NUTZDATEN);
        return Ergebniscode::INTERNER_FEHLER;
    }
    return Ergebniscode::OK;
}

// Creates the probe file only when nothing exists under the name (an exclusive create), so that
// a file that appears after the existence test is never taken for the probe; only a file created
// here is removed again.
bool legeProbeAnUndEntferne(const std::string& name) {
    const std::string nativ = util::platform::toNativePath(name);
    // The "x" in the mode makes fopen fail if the name exists. A missing directory or a lacking
    // right also gives null, and all these cases are answered alike.
    std::FILE* probe = std::fopen(nativ.c_str(), "wbx");
    if (probe == nullptr) {
        return false;
    }
    // The file has to be closed before it is removed, since Windows does not delete a file that is
    // open in this way.
    std::fclose(probe);
    std::remove(nativ.c_str());
    return true;
}

// The probe of one block's PDF file; 0 when it can be written.
int pruefeDatei(plugin2::iface::IFileSystemObject& datei, const std::string& name) {
    if (name.empty()) {
        logZeile(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return Ergebniscode::INTERNER_FEHLER;
    }
    // One file object serves all blocks in turn, so the path must be set before the access
    // queries, which would otherwise answer for the previous block's file.
    datei.setPath(name);
    // An existing file must not reach the creation probe below, which would refuse it just because
    // the name is taken. It is tested in place instead: first the access right, then, only if that
    // is given, an actual opening for reading and writing, because the right alone does not show
    // that the file can be opened now.
    if (datei.access(plugin2::iface::ACCESS_EXISTS)) {
        if (!datei.access(plugin2::iface::ACCESS_WRITABLE) || !util::platform::openExclusiveReadWrite(name)) {
            logZeile(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name);
            return Ergebniscode::PDF_NICHT_SCHREIBBAR;
        }
        return Ergebniscode::OK;
    }
    if (!legeProbeAnUndEntferne(name)) {
        logZeile(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name);
        return Ergebniscode::PDF_NICHT_SCHREIBBAR;
    }
    return Ergebniscode::OK;
}

} // namespace

int NoSammeldatenAllowed::process(plugin2::iface::IProcessingRequest* request, ProcessingContext&,
                                  Bearbeitungsergebnis&) {
    const QOVNutzdatenListe* liste = nullptr;
    if (const int code = nichtleereNutzdatenListe(request, liste); code != Ergebniscode::OK) {
        return code;
    }
    // The helper has already refused an empty list, so whatever is not one block here is two or
    // more.
    if (liste->size() == 1) {
        return Ergebniscode::OK;
    }
    logZeile(4, "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
    return Ergebniscode::MEHRERE_NUTZDATENBLOECKE;
}

int CheckNutzdatenTickets::process(plugin2::iface::IProcessingRequest* request, ProcessingContext&,
                                   Bearbeitungsergebnis&) {
    const QOVNutzdatenListe* liste = nullptr;
    if (const int code = nichtleereNutzdatenListe(request, liste); code != Ergebniscode::OK) {
        return code;
    }
    logZeile(1, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    // insert reports false for a ticket that is already in the set. With the tickets A, B, A the
    // loop ends at the third block and names A. Tickets are compared as exact texts, so two blocks
    // with empty tickets also count as a repetition.
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        if (!tickets.insert(ticket).second) {
            logZeile(4, "Nutzdatenticket " + ticket + " kommt mehrfach vor");
            return Ergebniscode::NUTZDATENTICKET_MEHRFACH;
        }
    }
    return Ergebniscode::OK;
}

int CheckPrintWriteAccess::process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                                   Bearbeitungsergebnis&) {
    plugin2::iface::ISteuerfall* steuerfall = request->getSteuerfall();
    // Comes first so that a request without printing passes whatever its Nutzdaten are, and
    // without a file object being created.
    if (!steuerfall->istDruckGewuenscht()) {
        return Ergebniscode::OK;
    }
    // The helper for non-empty lists is not used here: with no blocks the loop below does not run
    // and the check answers OK.
    const QOVNutzdatenListe* liste = nutzdatenListe(request);
    if (liste == nullptr) {
        logZeile(4, FALSCHES_FORMAT);
        return Ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    const auto factory = plugin2::iface::hostFactory<plugin2::iface::FACTORY_FILESYSTEMOBJECT>();
    if (factory == nullptr) {
        logZeile(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return Ergebniscode::INTERNER_FEHLER;
    }
    // The factory may exist and still deliver no object, so both are tested. The object belongs to
    // this call and is released on every way out.
    std::unique_ptr<plugin2::iface::IFileSystemObject> datei = factory(context.getHostContext());
    if (!datei) {
        logZeile(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return Ergebniscode::INTERNER_FEHLER;
    }
    // Taken from the whole list before the loop, so the names of all blocks are built under the
    // same setting: false for one block, true from two on. The ticket is passed along with it.
    const bool mehrere = liste->size() > 1;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string name = PrintUtils::getPdfFileName(steuerfall->getPdfDateiname(),
                                                            liste->at(i).getNutzdatenTicket(), mehrere);
        // The first file that cannot be written ends the check with its code; the files of later
        // blocks are then not probed.
        const int code = pruefeDatei(*datei, name);
        if (code != Ergebniscode::OK) {
            return code;
        }
    }
    return Ergebniscode::OK;
}

} // namespace tarq::qov2
