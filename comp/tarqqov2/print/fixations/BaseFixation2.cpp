/*
 * Derives the print's export variables from the tax case, the data set and the print settings.
 * evaluate drives the standard steps: it fetches the service, the print data and the global
 * variables, throws if one is missing and then exports step by step. Results go to the export map,
 * except for the signed flag and the operating mode, which go to the global variables and are kept
 * if already there. The steps for the Finanzamt name, taxpayer names, document type, file name,
 * tax number and period are not called by evaluate and have to be called separately.
 */
#include "comp/tarqqov2/print/fixations/BaseFixation2.h"

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintException.h"
#include "hostprint/PrintNames.h"
#include "hostprint/PrintUtil.h"
#include "util/Convert.h"
#include "util/StringUtil.h"
#include "util/TarqDate.h"

namespace tarq::print2::businesslogic {

namespace iface = plugin2::iface;

namespace {

// Goes with __LINE__ into each PrintException below as the reported position.
const char* const quelle = "print/fixations/BaseFixation2";

// The print conditions read these three variables under the same literal names, so a rename has to
// be made there as well.
const std::string signiertVariable = "export.steuerfall.istSigniert";
const std::string betriebsmodusVariable = "export.tarqprint.betriebsmodus";
const std::string dokumentTypVariable = "export.dokument.typ";
const std::string keinSteuerfall = "Steuerfall ist nicht gesetzt!";

// The numbers expected in the operating-mode variable; a different number is stored as
// "unbekannt".
constexpr int betriebsmodusServer = 1;
constexpr int betriebsmodusClient = 2;

// The document types printed for the tax office's own processing.
bool istFZDoderKEeU(const std::string& typ) {
    return typ == "FZD" || typ == "FZDoMStB" || typ == "KEeU";
}

// The lookup's result is not passed on, so a caller cannot tell a missing class variable from an
// empty one and tests for empty only.
std::string klassenVariable(const SimplyTypedMap& klassenVariablen, const std::string& name) {
    std::string value;
    klassenVariablen.getStringVariable(name, value);
    return value;
}

// The value of the field that the data-set service finds for the identifier.
bool feldwert(const DataSetServiceTARQDataImpl& service, const std::string& feldId, std::string& wert) {
    // The ids come from class variables that may be unset, so an empty one is turned away before
    // the service is asked. wert is assigned only on success; after false it still holds the value
    // of the previous call.
    BaseIntrusivePtr<DataField> field;
    if (feldId.empty() || !service.getDataField(feldId, field)) {
        return false;
    }
    wert = field->getValue();
    return true;
}

// The sentences of the text, each up to and including its ". "'s point; the rest after the last
// ". " is the last one (empty when the text ends in ". ").
std::vector<std::string> saetze(const std::string& text) {
    // "A. B. C" gives "A.", "B." and "C": the first hit is at 1, so two characters are taken and
    // the search goes on at 3, behind the blank. The result has at least one element, an empty one
    // for an empty text. An abbreviation with a blank after its point is split too.
    std::vector<std::string> teile;
    std::size_t position = 0;
    for (std::size_t ende = text.find(". ", position); ende != std::string::npos;
         ende = text.find(". ", position)) {
        teile.push_back(text.substr(position, ende + 1 - position));
        position = ende + 2;
    }
    teile.push_back(text.substr(position));
    return teile;
}

} // namespace

// The keys are the period codes 1 to 12 that exportZeitraum looks up.
BaseFixation2::BaseFixation2()
    : monate{{1, "Januar"},    {2, "Februar"},  {3, "März"},      {4, "April"},
             {5, "Mai"},       {6, "Juni"},     {7, "Juli"},      {8, "August"},
             {9, "September"}, {10, "Oktober"}, {11, "November"}, {12, "Dezember"}} {}

BaseFixation2::~BaseFixation2() {
    monate.clear();
}

// Null print data and print data without a case end in the same exception, so callers may use the
// reference without a check. exportUebermittlungszeitpunkt does its own lookup instead, since it
// only logs a missing case and returns.
iface::ISteuerfall& BaseFixation2::getSteuerfall(iface::IPrintDaten* printDaten) {
    iface::ISteuerfall* steuerfall = printDaten != nullptr ? printDaten->getSteuerfall() : nullptr;
    if (steuerfall == nullptr) {
        qov2::logZeile(4, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", quelle, __LINE__);
    }
    return *steuerfall;
}

// The list of arguments is ignored. The checks follow the dependencies, as the print data comes
// from the service, and they all precede the first export: if one throws, neither map has been
// changed.
void BaseFixation2::evaluate(FormatState* state, std::vector<std::string>, SimplyTypedMap& klassenVariablen,
                             SimplyTypedMap& exportMap) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", quelle,
                             __LINE__);
    }
    iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             quelle, __LINE__);
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", quelle,
                             __LINE__);
    }
    // Has to stay the first step, because it throws on a missing tax case while exportMap is still
    // untouched.
    exportSigniert(*global, printDaten);
    // exportSigniert has made sure that there is a tax case.
    const iface::ISteuerfall& steuerfall = getSteuerfall(printDaten);
    exportTestfall(*service, exportMap);
    exportOperatingMode(state, *global);
    exportProgrammversion(printDaten, *global, klassenVariablen, exportMap);
    exportHashcode(steuerfall.getHashcode(), exportMap);
    exportUebermittlungszeitpunkt(printDaten, exportMap);
    // Both calls share one prefix and differ in the list they read and in the optional flag handed
    // to exportDataField.
    exportFeldvariablen(state, klassenVariablen, exportMap, "feldvariablen.feldids", false);
    exportFeldvariablen(state, klassenVariablen, exportMap, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exportMap, "TarqPrintDebugVariable");
    // The lookup's result is not checked: the preset PRINT_MODE_NONE stands for a print without a
    // mode and is exported as "UNKNOWN".
    int druckModus = PRINT_MODE_NONE;
    global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), druckModus);
    exportDruckmodus(druckModus, exportMap);
    // Written as "1" or "0", whereas the signed and test-case flags use "ja" and "nein"; whoever
    // reads it has to compare accordingly.
    exportMap.setStringVariable("export.ist_erste_seite_druck", steuerfall.istErsteSeiteDruck() ? "1" : "0");
    exportMap.setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::finalize(FormatState*) {}

// Exports nothing itself: it logs the Vorgang and answers whether the case is authenticated, which
// exportSigniert turns into "ja" or "nein".
bool BaseFixation2::exportVersandart(iface::IPrintDaten* printDaten) {
    const iface::ISteuerfall& steuerfall = getSteuerfall(printDaten);
    qov2::logZeile(1, "Steuerfall Versandart: ", steuerfall.getVorgang());
    return steuerfall.istAuthentifiziert();
}

// The first value wins: a flag that is already stored stays, whatever it says. exportVersandart
// runs before that check, so a missing tax case throws even when the flag is set.
void BaseFixation2::exportSigniert(FormatStateVariables& global, iface::IPrintDaten* printDaten) {
    const bool signiert = exportVersandart(printDaten);
    std::string vorhanden;
    if (global.getStringVariable(signiertVariable, vorhanden)) {
        qov2::logZeile(1, "Ausdruck gilt bereits als signiert: ", vorhanden);
        return;
    }
    qov2::logZeile(1, "Steuerfall Versandart: ", getSteuerfall(printDaten).getVorgang());
    global.setStringVariable(signiertVariable, signiert ? "ja" : "nein");
    qov2::logZeile(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// The marker is exported as it is and also reduced to a flag. It is compared as text, not as a
// number: apart from an empty marker, only the two strings listed below mean a real case, and any
// other string makes it a test case.
void BaseFixation2::exportTestfall(DataSetServiceTARQDataImpl& service, SimplyTypedMap& exportMap) {
    const iface::ISteuerfall& steuerfall = getSteuerfall(service.getPrintDaten());
    const std::string& testmerker = steuerfall.getTestmerker();
    exportMap.setStringVariable("datensatz.testmerker", testmerker);
    qov2::logZeile(1, "Testmerker: ", testmerker);
    qov2::logZeile(1, "Hersteller: ", steuerfall.getHerstellerId());
    const bool testfall = !(testmerker.empty() || testmerker == "0" || testmerker == "000000000");
    exportMap.setStringVariable("export.steuerfall.istTestfall", testfall ? "ja" : "nein");
    qov2::logZeile(1, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
}

// Turns the number in the operating-mode variable into a word: "1" becomes "server", "2" becomes
// "client" and "3" becomes "unbekannt". The service is only required to exist; without it the step
// throws before global is changed.
void BaseFixation2::exportOperatingMode(FormatState* state, FormatStateVariables& global) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", quelle,
                             __LINE__);
    }
    // A mode that is already stored is kept, and no hook runs for it.
    if (global.hasVariable(betriebsmodusVariable)) {
        return;
    }
    std::string text;
    if (!global.getStringVariable(getOperatingModeVariable(), text)) {
        qov2::logZeile(3, "Betriebsmodus per Variable ", getOperatingModeVariable(),
                       " NICHT angegeben - Annahme: Client - Betrieb");
        global.setStringVariable(betriebsmodusVariable, "client");
        onClientBetrieb(global);
        return;
    }
    // The fallback 0 matches neither mode, so it leads to "unbekannt" as well, with a log entry
    // and without a hook.
    const int modus = util::toInt(text, 0);
    std::string modusText;
    if (modus == betriebsmodusServer) {
        modusText = "server";
        // The mode is stored before the hook is called, so the hook can already read it from
        // global.
        global.setStringVariable(betriebsmodusVariable, modusText);
        onServerBetrieb(global);
    } else if (modus == betriebsmodusClient) {
        modusText = "client";
        global.setStringVariable(betriebsmodusVariable, modusText);
        onClientBetrieb(global);
    } else {
        modusText = "unbekannt";
        global.setStringVariable(betriebsmodusVariable, modusText);
        qov2::logZeile(4, "Unbekannter Betriebsmodus von tarqprint: ", modus);
    }
    qov2::logZeile(1, "TARQPrint Betriebsmodus: ", modusText);
}

// This hook and the next do nothing here. exportOperatingMode calls one of them when it has just
// stored "client" or "server"; an assumed client mode counts as well.
void BaseFixation2::onClientBetrieb(FormatStateVariables&) {}

void BaseFixation2::onServerBetrieb(FormatStateVariables&) {}

// Composes one line from the print version, the plugin name and the plugin version. With "1, 2, 3,
// 4" for both versions and the plugin name "checkXyz" it reads "gedruckt mit TARQ-Print 1.2.3/Xyz
// 1.2.3". The line is exported even if one of the three variables is missing, whereas an empty
// footer text leaves its variable alone.
void BaseFixation2::exportProgrammversion(iface::IPrintDaten* printDaten, FormatStateVariables& global,
                                          SimplyTypedMap&, SimplyTypedMap& exportMap) {
    const std::string& fusstext = getSteuerfall(printDaten).getFusstext();
    if (!fusstext.empty()) {
        exportMap.setStringVariable("export.meta.fusstext", fusstext);
    }
    std::string druckVersion;
    std::string pluginName;
    std::string pluginVersion;
    global.getStringVariable(getPrintVersionVariable(), druckVersion);
    global.getStringVariable("tarq.print.PluginName", pluginName);
    global.getStringVariable("tarq.print.PluginVersion", pluginVersion);
    exportMap.setStringVariable("export.meta.programmversion",
                                "gedruckt mit TARQ-Print " + formatVersion(druckVersion) + "/" +
                                    stripCheckPrefix(pluginName) + " " + formatVersion(pluginVersion));
}

// Drops the last part, then turns commas into points and removes blanks: "1, 2, 3, 4" is cut to
// "1, 2, 3" and becomes "1.2.3". A version without a comma loses no part, so "7" stays "7".
std::string BaseFixation2::formatVersion(const std::string& version) const {
    const std::size_t komma = version.rfind(',');
    const std::string ohneLetztenTeil = komma == std::string::npos ? version : version.substr(0, komma);
    return util::replaceAll(util::replaceAll(ohneLetztenTeil, ",", "."), " ", "");
}

// compare looks at five characters at most, so names shorter than the prefix, even an empty one,
// are returned unchanged. The test is case-sensitive.
std::string BaseFixation2::stripCheckPrefix(const std::string& name) const {
    return name.compare(0, 5, "check") == 0 ? name.substr(5) : name;
}

// An empty hash code leaves the variable as it was instead of setting it to an empty text.
void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap& exportMap) {
    if (!hashcode.empty()) {
        exportMap.setStringVariable("export.hashcode", hashcode);
    }
}

// Exports date and time from one parsed timestamp, and neither of them if the case or a readable
// time is missing. The date variable must not be set to a placeholder then:
// Bedingung_mitSendAuthVersendet takes the mere existence of a variable with this name as proof of
// a transmission.
void BaseFixation2::exportUebermittlungszeitpunkt(iface::IPrintDaten* printDaten, SimplyTypedMap& exportMap) {
    const iface::ISteuerfall* steuerfall = printDaten != nullptr ? printDaten->getSteuerfall() : nullptr;
    if (steuerfall == nullptr) {
        qov2::logZeile(4, keinSteuerfall);
        return;
    }
    const std::string& zeitpunkt = steuerfall->getUebermittlungszeitpunkt();
    util::TarqDate datum;
    // A time of blanks only names no date: nothing is exported rather than the current one.
    if (zeitpunkt.empty() || !util::parseTimestamp(zeitpunkt, datum)) {
        qov2::logZeile(1, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    const std::string tag = datum.format("%d.%m.%Y");
    const std::string zeit = datum.format("%H:%M:%S");
    if (!tag.empty()) {
        exportMap.setStringVariable("export.meta.datenuebermittlung.datum", tag);
    }
    if (!zeit.empty()) {
        exportMap.setStringVariable("export.meta.datenuebermittlung.zeit", zeit);
    }
}

// Reads a comma-separated list of field ids from the class variable listenName and exports each
// field under the prefix plus its id: the prefix "feld." and the list "A,B" give "feld.A" and
// "feld.B". No list means no exports, and without a prefix the id alone is the name.
void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap& klassenVariablen,
                                        SimplyTypedMap& exportMap, const std::string& listenName,
                                        bool optional) {
    std::string liste;
    if (!klassenVariablen.getStringVariable(listenName, liste)) {
        return;
    }
    const std::string praefix = klassenVariable(klassenVariablen, "prefix.feldvariablen");
    std::vector<std::string> feldIds;
    PrintUtil_splitStringX(liste, ",", feldIds);
    for (const std::string& feldId : feldIds) {
        exportDataField(state, feldId, exportMap, praefix + feldId, optional, "");
    }
}

// Works only in debug mode and, unlike evaluate, returns quietly if the service, the print data or
// the global variables are missing. The fields are numbered, and each one brings both halves of a
// variable: its property called basisName holds the name to export, the field itself holds the
// value.
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap& exportMap,
                                         const std::string& basisName) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        qov2::logZeile(4, "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht "
                          "funktionsfaehig!");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return;
    }
    int druckModus = PRINT_MODE_NONE;
    global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), druckModus);
    if (druckModus != PRINT_MODE_DEBUG) {
        qov2::logZeile(1, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
                          ">DEBUG< moeglich ist!");
        return;
    }
    BaseIntrusivePtr<DataField> field;
    // Numbers start at 1 and the first one not found ends the loop, so with fields 1, 2 and 4 the
    // last is not reached. A field that cannot be used is different: continue still counts n up
    // and the next one is tried.
    for (int n = 1; service->getDataField(basisName + "." + util::toString(n), field); ++n) {
        const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
        if (item == nullptr) {
            qov2::logZeile(
                4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit "
                   "dem neuen Data API benutzt werden!");
            continue;
        }
        const BaseIntrusivePtr<DataItemProperties> properties = item->getProperties();
        // An item may come without a property set; that is treated like a set that lacks the
        // property.
        const DataItemProperty* property = properties ? properties->find(basisName) : nullptr;
        if (property == nullptr) {
            qov2::logZeile(4, "Bei Feld mit ID >", basisName, "< ist die Eigenschaft >", item->getKennung(),
                           "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
            continue;
        }
        exportMap.setStringVariable(SimplyTypedMap::toText(property->getValue()), item->getValue());
    }
}

// Sets two variables in every case, the name of the mode and the notice for the print, so a reader
// finds both whatever number comes in.
void BaseFixation2::exportDruckmodus(int druckModus, SimplyTypedMap& exportMap) {
    std::string modus;
    std::string hinweis;
    switch (druckModus) {
    case PRINT_MODE_NONE:
        modus = "UNKNOWN";
        hinweis = "Unbekannter Druckmodus";
        qov2::logZeile(4, hinweis);
        break;
    case PRINT_MODE_PREVIEW:
        modus = "PREVIEW";
        hinweis = "*** Entwurf ***";
        break;
    case PRINT_MODE_LIVE:
        modus = "LIVE";
        // A single blank and not an empty text: a live print shows no notice, yet the variable has
        // content.
        hinweis = " ";
        break;
    case PRINT_MODE_DEBUG:
        modus = "DEBUG";
        hinweis = "*** Debugversion ***";
        break;
    // Catches numbers outside the four modes; a print without a mode has its own case above and is
    // told apart as "UNKNOWN".
    default:
        modus = "UNGUELTIG";
        hinweis = "Ungueltiger Druckmodus";
        qov2::logZeile(4, hinweis);
        break;
    }
    exportMap.setStringVariable("export.druckmodus", modus);
    exportMap.setStringVariable("export.druckmodus.hinweis", hinweis);
}

// Looks for the office's name and falls back to its number. The name needs a receiver id of "F",
// the Defdaten and a successful address lookup; if one of these fails, the number is logged and
// exported in its place. Only print data that is missing or whose block is not a QOVDaten leaves
// the variable unset.
void BaseFixation2::exportFinanzamtname(iface::IPrintDaten* printDaten, SimplyTypedMap& exportMap) {
    if (printDaten == nullptr) {
        qov2::logZeile(4, keinSteuerfall);
        return;
    }
    const auto* block = dynamic_cast<const qov2::QOVDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        qov2::logZeile(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& empfaenger = block->getEmpfaenger();
    const iface::IDefdaten* defdaten = printDaten->getDefdaten();
    if (block->getEmpfaengerId() == "F" && defdaten != nullptr) {
        std::string name1;
        std::string name2;
        std::string strasse;
        std::string plz;
        std::string ort;
        // 0 means success. The call fills the whole address, but only the two name parts are used,
        // joined by a blank if the second is not empty.
        if (defdaten->getFinanzamtAdresse(empfaenger, name1, name2, strasse, plz, ort, 0) == 0) {
            exportMap.setStringVariable("export.meta.finanzamtname",
                                        name2.empty() ? name1 : name1 + " " + name2);
            return;
        }
    }
    qov2::logZeile(4, "Kann Namen fuer Finanzamt mit Nr=", empfaenger, " nicht ermitteln - vermerke Nummer");
    exportMap.setStringVariable("export.meta.finanzamtname", empfaenger);
}

// The class variables hold field ids, not names; the names are read from the data set through
// them. Fields with the values N1, V1, N2 and V2 give "N1 V1 und N2 V2", last name first for both
// persons.
void BaseFixation2::exportSteuernamen(DataSetServiceTARQDataImpl& service, SimplyTypedMap& klassenVariablen,
                                      SimplyTypedMap& exportMap) {
    const std::string nachname1 = klassenVariable(klassenVariablen, "feldid.stpfl1.nachname");
    const std::string vorname1 = klassenVariable(klassenVariablen, "feldid.stpfl1.vorname");
    const std::string nachname2 = klassenVariable(klassenVariablen, "feldid.stpfl2.nachname");
    const std::string vorname2 = klassenVariable(klassenVariablen, "feldid.stpfl2.vorname");
    // One configured id for the first person is enough to go on; with neither, the step ends
    // without a log entry.
    if (nachname1.empty() && vorname1.empty()) {
        return;
    }
    std::string namen;
    std::string wert;
    if (feldwert(service, nachname1, wert)) {
        namen = wert;
    }
    if (feldwert(service, vorname1, wert)) {
        namen += " " + wert;
    }
    // Removes the leading blank that is left if only the first name was found, and lets a name
    // made of blanks count as empty.
    namen = util::trim(namen);
    if (namen.empty()) {
        // "ja" suppresses only the message. In both cases nothing is exported, not even a second
        // person's name.
        if (klassenVariable(klassenVariablen, "stpfl.name.optional") != "ja") {
            qov2::logZeile(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname1,
                           "< oder >", vorname1, "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    bool zweitePerson = false;
    for (const std::string& feldId : {nachname2, vorname2}) {
        if (feldwert(service, feldId, wert)) {
            // The flag puts "und" in front of the second person's first available part only, so it
            // appears once whether one or both fields exist.
            if (!zweitePerson) {
                namen += " und";
                zweitePerson = true;
            }
            namen += " " + wert;
        }
    }
    exportMap.setStringVariable("export.steuernamen", util::trim(namen));
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exportMap) {
    exportMap.setStringVariable("export.meta.unterfallart", unterfallart);
}

// The name parameters are names of class variables, not texts. An authenticated case takes the
// 1031 texts, any other the 1030 texts plus the signature line, which is set in that branch alone.
// The document type is read from exportMap, not from the global variables, so it has to be
// exported before this step.
void BaseFixation2::exportDokumentTyp(bool authentifiziert, bool langtext, const std::string& name1031Lang,
                                      const std::string& name1031Kurz, const std::string& name1030Lang,
                                      const std::string& name1030Kurz,
                                      const std::string& name1030Unterschriftlinie,
                                      SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) {
    const std::string beschreibung = "export.block103031.beschreibung";
    std::string typ;
    exportMap.getStringVariable(dokumentTypVariable, typ);
    if (!authentifiziert) {
        exportMap.setStringVariable(
            beschreibung, klassenVariable(klassenVariablen, langtext ? name1030Lang : name1030Kurz));
        exportMap.setStringVariable("export.block1030.unterschriftlinie",
                                    klassenVariable(klassenVariablen, name1030Unterschriftlinie));
        return;
    }
    const std::string text = klassenVariable(klassenVariablen, langtext ? name1031Lang : name1031Kurz);
    if (!istFZDoderKEeU(typ)) {
        exportMap.setStringVariable(beschreibung, text);
        return;
    }
    // For these document types the text is spread over numbered variables: "A. B." puts "A." into
    // ".1" and "B." into ".2", counting from 1, and the variable without a number gets "-" in
    // place of the text.
    const std::vector<std::string> teile = saetze(text);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        exportMap.setStringVariable(beschreibung + "." + util::toString(i + 1), teile[i]);
    }
    exportMap.setStringVariable(beschreibung, "-");
}

// The parts are joined without separators, so zeitraum and suffix must bring their own: "P", the
// Datenart "D" and the suffix "_x" give "PD_x.pdf", or "PD_x_Preview.pdf" for a preview.
void BaseFixation2::exportOutputFileName(const iface::ISteuerfall& steuerfall, const std::string& zeitraum,
                                         const std::string& suffix, SimplyTypedMap& exportMap) {
    exportMap.setStringVariable("tarqprint.output.filename",
                                zeitraum + steuerfall.getDatenart() + suffix +
                                    (steuerfall.istVorschau() ? "_Preview" : "") + ".pdf");
}

// Any result other than 0 from the formatting counts as a failure: the variable stays as it was
// and the caller learns of it by false. On success the configured prefix goes in front, with no
// blank added between.
bool BaseFixation2::exportSteuernummer(const iface::IDefdaten& defdaten, const std::string& steuernummer,
                                       SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap,
                                       const std::string& variableName) {
    std::string formatiert;
    if (defdaten.formatiereSteuernummer(steuernummer, formatiert) != 0) {
        qov2::logZeile(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exportMap.setStringVariable(variableName,
                                klassenVariable(klassenVariablen, "prefix.steuernummer") + formatiert);
    return true;
}

// Turns a period code into words and appends the year. Codes 1 to 12 are months and 41 to 44 are
// quarters: 42 - 40 = 2 gives "2. Kalendervierteljahr". The answer is true on every path, also for
// a code that cannot be resolved, which is logged and exported as a blank followed by the year.
bool BaseFixation2::exportZeitraum(SimplyTypedMap& exportMap, const std::string& variableName,
                                   const std::string& jahr, const std::string& zeitraumCode) {
    std::string zeitraum;
    // The fallback -1 lies outside all the ranges below. An empty code is therefore tested as
    // text, so that it means the whole year and does not end in the last branch.
    const int code = util::toInt(zeitraumCode, -1);
    if (zeitraumCode.empty() || code == 19) {
        zeitraum = "Kalenderjahr";
    } else if (monate.count(code) != 0) {
        zeitraum = monate.at(code);
    } else if (code >= 41 && code <= 44) {
        zeitraum = util::toString(code - 40) + ". Kalendervierteljahr";
    } else {
        qov2::logZeile(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraumCode,
                       " - wird ignoriert");
    }
    exportMap.setStringVariable(variableName, zeitraum + " " + jahr);
    return true;
}

} // namespace tarq::print2::businesslogic
