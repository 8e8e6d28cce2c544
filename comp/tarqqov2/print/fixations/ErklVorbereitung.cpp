/*
 * Fills the export map for the print of an annual declaration. evaluate fetches the data-set
 * service, its print data and the declaration block, and returns before exporting anything when
 * one of them cannot be had. A BaseFixation2 on the stack then makes the general exports, and the
 * methods here add what the block, the tax case and the configured class variables supply. Two
 * steps read entries back from the export map, so the order of calls in evaluate matters.
 */
#include "comp/tarqqov2/print/fixations/ErklVorbereitung.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/fixations/BaseFixation2.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/DataField.h"
#include "util/NumberText.h"
#include "util/StringUtil.h"
#include "util/TarqDate.h"

namespace tarq::print2 {

namespace iface = plugin2::iface;

namespace {

const std::string keineSteuerfalldaten =
    "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht funktionsfaehig!";
const std::string unbekanntesFormat = "Steuerfalldaten liegen in einem unbekannten Format vor";
const std::string datumsformat = "%d.%m.%Y";

// The lookup's result is dropped: callers get whatever it leaves in the initially empty text, and
// those that care treat empty as not configured.
std::string klassenVariable(const SimplyTypedMap& klassenVariablen, const std::string& name) {
    std::string value;
    klassenVariablen.getStringVariable(name, value);
    return value;
}

bool istFZDoderKEeU(const std::string& typ) {
    return typ == "FZD" || typ == "FZDoMStB" || typ == "KEeU";
}

// Null stands for three cases alike: no print data, no block in it, or a block of another class.
// The pointer is borrowed from the print data and must not be deleted.
const qov2::QOVErklDaten* erklaerung(iface::IPrintDaten* printDaten) {
    return printDaten != nullptr ? dynamic_cast<const qov2::QOVErklDaten*>(printDaten->getNutzdatenblock())
                                 : nullptr;
}

} // namespace

void ErklVorbereitung::evaluate(FormatState* state, std::vector<std::string> exportVariablen,
                                SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        qov2::logZeile(4, keineSteuerfalldaten);
        return;
    }
    // Checked before the base runs, so that a block of another type leaves the export map
    // untouched.
    const qov2::QOVErklDaten* block = erklaerung(printDaten);
    if (block == nullptr) {
        qov2::logZeile(4, unbekanntesFormat);
        return;
    }
    businesslogic::BaseFixation2 basis;
    basis.evaluate(state, exportVariablen, klassenVariablen, exportMap);
    // The base has made sure that the print data has a tax case.
    const iface::ISteuerfall& steuerfall = businesslogic::BaseFixation2::getSteuerfall(printDaten);
    basis.exportFinanzamtname(printDaten, exportMap);
    basis.exportSteuernamen(*service, klassenVariablen, exportMap);
    basis.exportUnterfallart(block->getUnterfallart(), exportMap);

    std::string ausfertigung;
    // Read back from the export map, so whatever supplies the transmission date must have run by
    // now. Only when it is empty does the local clock's date take its place.
    exportMap.getStringVariable("export.meta.datenuebermittlung.datum", ausfertigung);
    if (ausfertigung.empty()) {
        qov2::logZeile(2, "Lokale Rechnerzeit ermitteln.");
        ausfertigung = util::TarqDate().format(datumsformat);
    }
    exportMap.setStringVariable("export.meta.ausfertigungsdatum", ausfertigung);

    std::string bescheidFeld;
    // The field is looked up only when the block itself says neither "ja" nor "1". The comparisons
    // are exact, so "Ja" does not select the long text.
    const bool langtext = block->getBescheid() == "ja" || block->getBescheid() == "1" ||
                          (getFeldwert(state, "0100076", bescheidFeld) && bescheidFeld == "1");
    basis.exportDokumentTyp(steuerfall.istAuthentifiziert(), langtext, "1031_lang", "1031_kurz", "1030_lang",
                            "1030_kurz", "1030_unterschriftlinie", klassenVariablen, exportMap);
    exportHerstellerId(printDaten, klassenVariablen, exportMap);
    exportSteuernummerOderOrdnungsbegriff(*service, printDaten, klassenVariablen, exportMap);
    exportMap.setStringVariable("export.meta.telenummer", block->getTeleNummer());
    exportMap.setStringVariable("export.meta.vorgang", block->getVorgang());
    exportVeranlagungszeitraum(block->getZeitraum(), exportMap);
    exportMitwirkungTelefon(*service, klassenVariablen, exportMap);
    exportMap.setStringVariable("export.meta.copyright", block->getCopyright());
    exportDateiname(steuerfall, *block, exportMap);
}

// evaluate keeps nothing in this object, so there is nothing to release.
void ErklVorbereitung::finalize(FormatState*) {}

// Fetches the service from the state anew, so it works without evaluate having run. On false, wert
// keeps the caller's text.
bool ErklVorbereitung::getFeldwert(FormatState* state, const std::string& feldId, std::string& wert) const {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (!getDataSetService(state, service) || !service->getDataField(feldId, field)) {
        return false;
    }
    wert = field->getValue();
    return true;
}

void ErklVorbereitung::exportHerstellerId(iface::IPrintDaten* printDaten, SimplyTypedMap& klassenVariablen,
                                          SimplyTypedMap& exportMap) {
    const iface::ISteuerfall* steuerfall = printDaten != nullptr ? printDaten->getSteuerfall() : nullptr;
    if (steuerfall == nullptr) {
        qov2::logZeile(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string praefix = klassenVariable(klassenVariablen, "schluesselbereich.prefixFuerSteuerIds");
    const std::string& herstellerId = steuerfall->getHerstellerId();
    // Without an id the prefix is dropped too and a single blank is exported. With prefix "H-" and
    // id "12" the result is "H-12".
    exportMap.setStringVariable("export.schluesselbereich.herstellerid",
                                herstellerId.empty() ? " " : praefix + herstellerId);
}

// The block's getOrdNrArt decides: "S" exports a tax number, "O" an order key. Any other value is
// only logged and leaves the three page variables as they were, yet the result is still true.
bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(DataSetServiceTARQDataImpl&,
                                                             iface::IPrintDaten* printDaten,
                                                             SimplyTypedMap& klassenVariablen,
                                                             SimplyTypedMap& exportMap) {
    const qov2::QOVErklDaten* block = erklaerung(printDaten);
    if (block == nullptr) {
        qov2::logZeile(4, unbekanntesFormat);
        return false;
    }
    const std::string art = block->getOrdNrArt();
    const std::string nummer = block->getStNr();
    if (art == "S") {
        // The display form is whatever the reference data writes, also when it reports a failure.
        std::string formatiert;
        // A non-null block implies non-null print data, so printDaten needs no check of its own.
        // Without reference data the lines consist of the prefix alone.
        const iface::IDefdaten* defdaten = printDaten->getDefdaten();
        if (defdaten != nullptr) {
            defdaten->formatiereSteuernummer(nummer, formatiert);
        }
        // Only the number is trimmed, so a blank ending the prefix survives: "Nr. " and " 12/345 "
        // give "Nr. 12/345".
        const std::string zeile =
            klassenVariable(klassenVariablen, "prefix.steuernummer") + util::trim(formatiert);
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", zeile);
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", zeile);
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", zeile);
    } else if (art == "O") {
        const std::string praefix = klassenVariable(klassenVariablen, "prefix.ordnungsbegriff");
        const std::string text =
            klassenVariable(klassenVariablen, "ordnungsbegriff.text.stb_erste_seite_druck");
        // A configured text replaces the key on the first page only. With prefix "O: ", key "4711"
        // and text "siehe Anlage", page one shows "O: siehe Anlage" and later pages "O: 4711";
        // without the text both show "O: 4711".
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1",
                                    praefix + (text.empty() ? nummer : text));
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", " ");
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", praefix + nummer);
    } else {
        qov2::logZeile(4, "Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
    return true;
}

void ErklVorbereitung::exportMitwirkungTelefon(DataSetServiceTARQDataImpl& service,
                                               SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) {
    std::string feldId;
    const bool gesetzt = klassenVariablen.getStringVariable("mitwirkung.telefon.feldid", feldId);
    BaseIntrusivePtr<DataField> field;
    // The service is asked only when a field id is configured. In both failing cases no telephone
    // variable is written.
    if (!gesetzt || !service.getDataField(feldId, field)) {
        qov2::logZeile(1, "Daten für das Feld ", feldId,
                       " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string praefix = klassenVariable(klassenVariablen, "mitwirkung.telefon.prefixWennNumerisch");
    std::string typ;
    // The document type must already be in the export map here, since it selects which of the two
    // variables receives the number.
    exportMap.getStringVariable("export.dokument.typ", typ);
    const std::string variable = istFZDoderKEeU(typ) ? "export.mitwirkung.aufbereiteteTelefonNr.ende"
                                                     : "export.mitwirkung.aufbereiteteTelefonNr";
    const std::string& wert = field->getValue();
    // The prefix goes only before a purely numeric value: with "Tel. ", "30123" becomes "Tel.
    // 30123", while "030/123" stays unchanged.
    exportMap.setStringVariable(variable, !praefix.empty() && util::isInteger(wert) ? praefix + wert : wert);
}

void ErklVorbereitung::exportVeranlagungszeitraum(const std::string& zeitraum, SimplyTypedMap& exportMap) {
    exportMap.setStringVariable("export.meta.veranlagungszeitraum", zeitraum);
    // A Zeitraum too short for a short form has an empty one.
    exportMap.setStringVariable("export.meta.veranlagungszeitraum.kurzform",
                                zeitraum.size() > 2 ? zeitraum.substr(2, 2) : std::string());
}

void ErklVorbereitung::exportDateiname(const iface::ISteuerfall& steuerfall, const qov2::QOVErklDaten& block,
                                       SimplyTypedMap& exportMap) {
    // Empty ids add no underscore: number "123" with id "45" and no second id gives "123_45".
    std::string suffix = block.getStNr();
    if (!block.getID().empty()) {
        suffix += "_" + block.getID();
    }
    if (!block.getIDEhefrau().empty()) {
        suffix += "_" + block.getIDEhefrau();
    }
    // A fresh instance that never ran evaluate, so the file name can rest only on the arguments
    // passed here.
    businesslogic::BaseFixation2 basis;
    basis.exportOutputFileName(steuerfall, block.getZeitraum(), suffix, exportMap);
}

} // namespace tarq::print2
