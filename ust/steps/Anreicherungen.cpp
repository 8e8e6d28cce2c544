/*
 * Fills in values that a filing does not bring along in the needed place, and answers each step
 * with a result code. Steps that work on a block take a text from its header, or make a new one,
 * and store it as a field with addWert or in the block's own members; the two request steps write
 * to the tax case instead. Blocks carry data from step to step: the Telenummer set by
 * AnreichernTeleNummer is what AnreichernESt1A later puts into the form, so the generating step
 * has to run first. Where a value cannot be obtained, the step logs it and answers INTERNER_FEHLER
 * before it has stored anything.
 */
#include "ust/steps/Anreicherungen.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"
#include "ust/steps/StepHilfen.h"
#include "util/Convert.h"
#include "util/Random.h"
#include "util/StringUtil.h"

#include <set>
#include <stdexcept>
#include <string>

namespace tarq::qov2 {

namespace {

constexpr int LAENGE_TELENUMMER = 3;
constexpr std::size_t LAENGE_ORDNUNGSMERKMAL = 13;
// The key is cut into pieces of this many bytes, one field each.
constexpr std::size_t LAENGE_SCHLUESSELTEIL = 999;

// Turns a bare field name such as "0100070" into the path that the metadata give for it. The
// metadata are dereferenced here, so a step that calls this must have been built with a non-null
// pointer.
QOVIdentifier feldIdentifier(const char* feldname, const vindelrules_39_0::IMetaDatenartVZApp* meta) {
    return QOVIdentifier(getFeldPfadName(feldname, *meta), false);
}

} // namespace

int AnreichernContent::process(plugin2::iface::ISteuerfall*, QOVDaten* daten, ProcessingContext&,
                               Bearbeitungsergebnis&) {
    // The getter is a const member of the block, so the header text itself stays untrimmed and
    // only the field gets the trimmed form. The test follows the trimming, so a text of nothing
    // but blanks counts as empty too.
    const std::string wert = getrimmt((daten->*getter_)());
    if (!wert.empty()) {
        daten->addWert(ziel_, wert);
    }
    return Ergebniscode::OK;
}

int AnreichernTeleNummer::process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten,
                                  ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    logZeile(1, "Telenummer wird generiert");
    std::string telenummer;
    // Only the generator runs inside the try block. When it gives up, neither the block nor the
    // result has been touched yet.
    try {
        util::Random random;
        telenummer = random.randomString(LAENGE_TELENUMMER, context.getDefdaten()->getTelenummerSperrliste());
    } catch (const std::runtime_error& e) {
        // The host's exclusions let no Telenummer through; the generator has given up.
        logZeile(4, std::string("Telenummer kann nicht generiert werden: ") + e.what());
        return Ergebniscode::INTERNER_FEHLER;
    }
    // The block and the result always receive the number, as later steps and the result document
    // draw on them; the field in the Vorsatz is written only if the step was built for it.
    daten->setTeleNummer(telenummer);
    ergebnis.setTelenummer(telenummer);
    if (writeField_) {
        daten->addWert(QOVIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1}), telenummer);
    }
    return Ergebniscode::OK;
}

int AnreichernOrdnungsbegriff::process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                                       ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    // Filings with another kind of order number keep the number they came with, and the step
    // counts as successful.
    if (daten->getOrdNrArt() != "O") {
        return Ergebniscode::OK;
    }
    logZeile(2, "Neuaufnahme einer Erklaerungssteuer");
    const std::string merkmal = ordnungsbegriff_->erzeugeOrdnungsmerkmal(steuerfall, daten, context);
    // The length is checked before anything is stored: a key of 12 or 14 characters ends the step
    // with the block and the result unchanged.
    if (merkmal.size() != LAENGE_ORDNUNGSMERKMAL) {
        logZeile(4, "Ordnungsmerkmal ist nicht 13 Zeichen lang");
        return Ergebniscode::INTERNER_FEHLER;
    }
    // The key goes to one place in the block, either the field or the tax number, never both. The
    // result is told in either case.
    if (writeField_) {
        daten->addWert(QOVIdentifier("/Vorsatz/Ordnungsbegriff", true), merkmal);
    } else {
        daten->setStNr(merkmal);
    }
    ergebnis.setOrdnungsbegriff(merkmal);
    return Ergebniscode::OK;
}

// Each field's path is looked up only when a value goes into it: most filings carry no
// return-transmission data.
int AnreichernESt1A::process(plugin2::iface::ISteuerfall*, QOVErklDaten* daten, ProcessingContext&,
                             Bearbeitungsergebnis&) {
    logZeile(1, "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    // Written without a test for empty text, unlike the return-transmission data below, so the
    // field takes whatever Telenummer the block holds at this point.
    daten->addWert(feldIdentifier("0100070", meta_), daten->getTeleNummer());
    if (!daten->getArtRueckuebermittlung().empty()) {
        daten->addWert(feldIdentifier("0100071", meta_), daten->getArtRueckuebermittlung());
    }
    if (!daten->getAdresseRueckuebermittlung().empty()) {
        daten->addWert(feldIdentifier("0100072", meta_), daten->getAdresseRueckuebermittlung());
    }
    // A key of 2500 bytes gives pieces of 999, 999 and 502 bytes. The comparisons are strict, so a
    // key of exactly 999 bytes fills the first field and creates no empty second one. The last
    // piece has no length limit and takes all that remains, so no byte of a longer key is dropped.
    const std::string& schluessel = daten->getSchluesselRueckuebermittlung();
    if (!schluessel.empty()) {
        daten->addWert(feldIdentifier("0100073", meta_), schluessel.substr(0, LAENGE_SCHLUESSELTEIL));
    }
    if (schluessel.size() > LAENGE_SCHLUESSELTEIL) {
        daten->addWert(feldIdentifier("0100074", meta_),
                       schluessel.substr(LAENGE_SCHLUESSELTEIL, LAENGE_SCHLUESSELTEIL));
    }
    if (schluessel.size() > 2 * LAENGE_SCHLUESSELTEIL) {
        daten->addWert(feldIdentifier("0100075", meta_), schluessel.substr(2 * LAENGE_SCHLUESSELTEIL));
    }
    // Only data records of version "2" carry the choice about the Bescheid. "ja" becomes "1" and
    // "nein" becomes "2"; the comparison is exact, and another text leaves the field out without
    // an error.
    if (daten->getVersionsnummerDatensatz() == "2") {
        if (daten->getBescheid() == "ja") {
            daten->addWert(feldIdentifier("0100076", meta_), "1");
        } else if (daten->getBescheid() == "nein") {
            daten->addWert(feldIdentifier("0100076", meta_), "2");
        }
    }
    return Ergebniscode::OK;
}

int AnreichernControlData::process(plugin2::iface::IProcessingRequest* request, ProcessingContext&,
                                   Bearbeitungsergebnis&) {
    (request->getSteuerfall()->*setter_)(text_);
    return Ergebniscode::OK;
}

int AnreichernEmpfaenger::process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                                  Bearbeitungsergebnis&) {
    // The cast gives null both when the request has no Nutzdaten and when they are of another
    // type. Testing for this and for an empty list must come before at(0).
    auto* liste = dynamic_cast<QOVNutzdatenListe*>(request->getNutzdaten());
    if (liste == nullptr || liste->size() == 0) {
        logZeile(4, "Es liegen keine Nutzdaten vor");
        return Ergebniscode::INTERNER_FEHLER;
    }
    const QOVDaten& daten = liste->at(0);
    const std::string empfaenger = getrimmt(daten.getEmpfaenger());
    plugin2::iface::ISteuerfall* steuerfall = request->getSteuerfall();
    // With the id "F" the first two characters of the recipient are read as a number, for example
    // 28 from "2801", and the host's data name the Land for it. With another id the trimmed text
    // is handed on as it is.
    if (getrimmt(daten.getEmpfaengerId()) == "F") {
        const int praefix = util::toInt(util::leftChars(empfaenger, 2), 0);
        steuerfall->setEmpfaenger(context.getDefdaten()->getLandFuerPraefix(praefix));
    } else {
        steuerfall->setEmpfaenger(empfaenger);
    }
    // Set after both branches, because the tax case is addressed by Land from here on, whatever id
    // the block had.
    steuerfall->setEmpfaengerId("L");
    return Ergebniscode::OK;
}

} // namespace tarq::qov2
