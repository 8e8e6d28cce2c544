/*
 * Prepares the variables that the VAT print template works with. evaluate writes the module's name
 * and version into the global scope, then reads the print data and its declaration block, derives
 * the document type from year, adviser field and authentication, and puts the results into
 * exportMap. The declaration fixation then runs over the same maps, and the signature date comes
 * last, for unauthenticated cases. A missing service, print data or block ends evaluate early
 * without an error, while a Zeitraum that is no year throws.
 */
#include "ust/print/UStVorbereitung.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/fixations/BaseFixation2.h"
#include "comp/tarqqov2/print/fixations/ErklVorbereitung.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/IPrintDatenIterator.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/FormatState.h"
#include "util/Convert.h"

namespace tarq::ust {

namespace iface = plugin2::iface;

const std::string UStVorbereitung::PLUGIN_NAME = "velmora_2020";
const std::string UStVorbereitung::PLUGIN_VERSION = "33, 2, 2, 0";

namespace {

// The field in which the declaration says that an adviser took part (/USt2A/Mitwirk/Mitwirk_Erkl).
const std::string beraterFeld = "3002602";
// The signature date; the module's field table has no such field, so the export succeeds only
// for data that holds one.
const std::string unterschriftsdatumFeld = "3002901";
constexpr int erstesJahrBeratertext = 2016;
constexpr int erstesJahrDokumenttyp = 2017;
const std::string endeSuffix = ".ende";

bool istFZDoderKEeU(const std::string& typ) {
    return typ == "FZD" || typ == "FZDoMStB" || typ == "KEeU";
}

// A name missing from the map gives an empty string, as the result of the lookup is not checked.
std::string klassenVariable(const print2::SimplyTypedMap& klassenVariablen, const std::string& name) {
    std::string value;
    klassenVariablen.getStringVariable(name, value);
    return value;
}

} // namespace

void UStVorbereitung::evaluate(print2::FormatState* state, std::vector<std::string> exportVariablen,
                               print2::SimplyTypedMap& klassenVariablen, print2::SimplyTypedMap& exportMap) {
    const qov2::TraceScope trace(0, "tarq::ust::UStVorbereitung::evaluate");
    print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    print2::BaseIntrusivePtr<print2::FormatStateVariables> global;
    if (getVariables(state, print2::FormatState::SCOPE_GLOBAL, global)) {
        global->setStringVariable("tarq.print.PluginName", PLUGIN_NAME);
        global->setStringVariable("tarq.print.PluginVersion", PLUGIN_VERSION);
    }
    iface::IPrintDaten* printDaten = service->getPrintDaten();
    // A return here or at the block test below leaves exportMap untouched and skips the
    // declaration fixation.
    if (printDaten == nullptr) {
        qov2::logZeile(4, "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht "
                          "funktionsfaehig!");
        return;
    }
    const auto* block = dynamic_cast<const qov2::QOVErklDaten*>(printDaten->getNutzdatenblock());
    // Also taken for a null block, since dynamic_cast passes null through.
    if (block == nullptr) {
        qov2::logZeile(4, "Nutzdaten liegen in einem unerwarteten Format vor");
        return;
    }
    // A Zeitraum that is no year ends the fixation and so the print of the block; the error names
    // the value, so that the print loop's log line says what is wrong.
    const std::string& zeitraum = block->getZeitraum();
    const int jahr = util::toInt(zeitraum, -1);
    if (jahr < 0) {
        throw std::runtime_error("Der Zeitraum im Vorsatz ist keine Jahreszahl: '" + zeitraum + "'");
    }
    const iface::ISteuerfall& steuerfall = print2::businesslogic::BaseFixation2::getSteuerfall(printDaten);
    print2::ErklVorbereitung erklVorbereitung;
    std::string dokumentTyp;
    // For 2015 and earlier the document type stays empty, and neither the adviser text nor the
    // extra text is set here.
    if (jahr >= erstesJahrBeratertext) {
        std::string pfad;
        std::shared_ptr<iface::IPrintDatenIterator> iterator;
        // True once the field has at least one entry, whatever its value. The tests run in this
        // order because each needs the result of the one before.
        const bool vorhanden = printDaten->findeFeldname(beraterFeld, pfad) &&
                               printDaten->createPfadIterator(pfad, iterator) && iterator &&
                               iterator->hasNext();
        // vorhanden is tested first because iterator may be empty. A value other than "1" exports
        // no adviser text but still counts as present for the document type below.
        if (vorhanden && iterator->getWert() == "1") {
            exportMap.setStringVariable("export.mitwirkung.berater",
                                        klassenVariable(klassenVariablen, "mitwirkung.berater"));
        }
        if (jahr >= erstesJahrDokumenttyp) {
            const std::string zusatz = klassenVariable(klassenVariablen, "block103031_beschreibung_zusatz");
            std::string zusatzText;
            bool markieren = false;
            // A present adviser field gives FZD without the extra text; an absent one gives
            // FZDoMStB if authenticated and KE if not, both with the text. A case without document
            // type keeps the type empty and gets the text if the field is absent.
            if (steuerfall.istOhneDokumenttyp()) {
                zusatzText = vorhanden ? std::string() : zusatz;
            } else if (vorhanden) {
                dokumentTyp = "FZD";
                markieren = true;
            } else if (steuerfall.istAuthentifiziert()) {
                dokumentTyp = "FZDoMStB";
                markieren = true;
                zusatzText = zusatz;
            } else {
                dokumentTyp = "KE";
                zusatzText = zusatz;
            }
            if (markieren) {
                printDaten->setStatus(true);
            }
            // Set from 2017 on even when the text is empty.
            exportMap.setStringVariable("export.block103031.beschreibung.zusatz", zusatzText);
        }
    }
    exportMap.setStringVariable("export.dokument.typ", dokumentTyp);
    if (istFZDoderKEeU(dokumentTyp)) {
        bool exportiert = false;
// The export call stands to the left of the ||, so it runs for each listed field even after one
// has succeeded.
#define MITWIRKUNG_ENDE(feld, variable)                                                                      \
    exportiert =                                                                                             \
        exportDataField(state, feld, exportMap, std::string(variable) + endeSuffix, true, "") || exportiert;
#include "ust/print/Mitwirkungsfelder.def"
        // FZD sets the end mark even when no field was exported, while FZDoMStB needs at least
        // one.
        if (exportiert || dokumentTyp == "FZD") {
            exportMap.setStringVariable("export.mitwirkung.ende", "ja");
        }
    } else {
// KE and the empty type use the variable names without the suffix.
#define MITWIRKUNG_PLAIN(feld, variable) exportDataField(state, feld, exportMap, variable, true, "");
#include "ust/print/Mitwirkungsfelder.def"
    }
    erklVorbereitung.evaluate(state, exportVariablen, klassenVariablen, exportMap);
    if (!steuerfall.istAuthentifiziert()) {
        exportDataField(state, unterschriftsdatumFeld, exportMap, "export.unterschriftendatum", true, "");
    }
}

void UStVorbereitung::finalize(print2::FormatState*) {
    const qov2::TraceScope trace(0, "tarq::ust::UStVorbereitung::finalize");
}

} // namespace tarq::ust
