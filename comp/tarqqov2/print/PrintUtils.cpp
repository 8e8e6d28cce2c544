#include "comp/tarqqov2/print/PrintUtils.h"

#include <exception>
#include <memory>

#include <zlib.h>

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/PrintDaten.h"
#include "hostiface/Ergebniscodes.h"
#include "hostiface/HostFactories.h"
#include "hostiface/ISteuerfall.h"
#include "util/Path.h"

namespace tarq::qov2::PrintUtils {

namespace iface = plugin2::iface;

namespace {

// Reads the setting into vorlage; without settings object vorlage stays empty.
void leseEinstellung(iface::HostContext* context, std::string& vorlage) {
    const auto factory = iface::hostFactory<iface::FACTORY_EINSTELLUNGEN>();
    if (factory == nullptr) {
        logZeile(4, "Factory fuer TARQ-Einstellungen koennen nicht instanziiert werden");
        return;
    }
    const iface::IEinstellungen* einstellungen = factory(context);
    if (einstellungen == nullptr) {
        logZeile(4, "Kann Objekt fuer TARQ-Einstellungen nicht instanziieren");
        return;
    }
    if (einstellungen->getString(iface::EINSTELLUNG_DRUCKVORLAGE, vorlage) != iface::EINSTELLUNG_GEFUNDEN) {
        logZeile(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
}

// A text without "<?xml" names a template file: its content replaces the text when it is an
// existing regular file. Anything else leaves the text as it is, so that it goes on as the
// template.
void leseVorlagendatei(iface::HostContext* context, std::string& vorlage) {
    const auto factory = iface::hostFactory<iface::FACTORY_FILESYSTEMOBJECT>();
    std::unique_ptr<iface::IFileSystemObject> datei = factory != nullptr ? factory(context) : nullptr;
    if (datei == nullptr) {
        logZeile(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    datei->setPath(vorlage);
    const std::string pfad = datei->getPath();
    if (util::fileStatus(util::Path(pfad)) != util::FILE_STATUS_FILE) {
        return;
    }
    logZeile(2,
             "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere "
             "sie als Dateipfad.");
    if (!datei->readAll(vorlage)) {
        logZeile(4, "Die Druckvorlage \"", datei->getPath(), "\" konnte nicht gelesen werden");
    }
}

// One block's turn: its file name, its print data and the guarded call of the PDF creator.
int druckeBlock(iface::IProcessingRequest& request, iface::IPdfErstellung& pdfErstellung,
                print2::ObjectFactory& factory, iface::IDefdaten* defdaten, const std::string& vorlage,
                vindelrules_39_0::IVRValidator* validator, QOVErklDaten& block,
                iface::ISteuerfall* steuerfall, std::size_t index, std::size_t anzahl) {
    const bool mehrere = anzahl > 1;
    const std::string dateiname =
        getPdfFileName(steuerfall->getPdfDateiname(), block.getNutzdatenTicket(), mehrere);
    // A ticket that would lead out of the pattern's folder, or an empty pattern, gives no name;
    // the host is not asked to write a file without one.
    if (dateiname.empty()) {
        logZeile(4, "Fuer den ", index, "-ten Nutzdatenblock kann kein PDF-Dateiname gebildet werden");
        return Ergebniscode::ALLGEMEINER_FEHLER;
    }
    PrintDaten printDaten(&block, static_cast<int>(index), static_cast<int>(anzahl), validator, steuerfall,
                          dateiname, defdaten);
    int code = Ergebniscode::OK;
    try {
        logZeile(1, "Beginn PDF-Erstellung des ", index, "-ten Nutzdatenblocks");
        code = pdfErstellung.erstellePdf(request, printDaten, factory, vorlage, mehrere, 0, 0);
    } catch (const std::exception& ausnahme) {
        logZeile(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", ausnahme.what());
        return Ergebniscode::ALLGEMEINER_FEHLER;
    }
    if (code != Ergebniscode::OK) {
        logZeile(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
    }
    return code;
}

} // namespace

bool getPageDescription(iface::HostContext* context, const unsigned char* daten, int laenge,
                        const DruckvorlageInfo& info, std::string& vorlage) {
    vorlage.clear();
    leseEinstellung(context, vorlage);
    if (!vorlage.empty() && vorlage.find("<?xml") == std::string::npos) {
        leseVorlagendatei(context, vorlage);
    }
    if (!vorlage.empty()) {
        logZeile(2, "tarq::qov2::PrintUtils::getPageDescription", "  Externe Druckvorlage verwendet");
        return true;
    }

    // The embedded template: inflated into a text of exactly the recorded size. zlib stops at the
    // end of the stream, so the marker behind it is never inflated.
    vorlage.assign(info.groesseEntpackt > 0 ? static_cast<std::size_t>(info.groesseEntpackt) : 0u, '\0');
    if (daten == nullptr || laenge <= 0 || vorlage.empty()) {
        return false;
    }
    uLongf zielLaenge = static_cast<uLongf>(vorlage.size());
    return uncompress(reinterpret_cast<Bytef*>(vorlage.data()), &zielLaenge, daten,
                      static_cast<uLong>(laenge)) == Z_OK;
}

int createPdfs(iface::HostContext*, iface::IProcessingRequest& request, iface::IPdfErstellung& pdfErstellung,
               print2::ObjectFactory& factory, iface::IDefdaten* defdaten, const std::string& vorlage,
               vindelrules_39_0::IVRValidator* validator) {
    auto* liste = dynamic_cast<QOVNutzdatenListe*>(request.getNutzdaten());
    if (liste == nullptr) {
        logZeile(4, "Keine Nutzdaten vorhanden");
        return Ergebniscode::ALLGEMEINER_FEHLER;
    }
    const std::size_t anzahl = liste->size();
    logZeile(2, "Beginne PDF-Erstellung von ", anzahl, " Nutzdatenbloecken");
    for (std::size_t i = 0; i < anzahl; ++i) {
        QOVErklDaten& block = liste->at(i);
        const int code = druckeBlock(request, pdfErstellung, factory, defdaten, vorlage, validator, block,
                                     request.getSteuerfall(), i, anzahl);
        if (code != Ergebniscode::OK) {
            logZeile(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
        logZeile(1, "Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    }
    logZeile(2, "Beende PDF-Erstellung: Keine Fehler");
    return Ergebniscode::OK;
}

} // namespace tarq::qov2::PrintUtils
