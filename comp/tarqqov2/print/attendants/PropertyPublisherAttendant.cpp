/*
 * Copies the properties of a field's data item into local variables. beginDokument reads the
 * export mode from the configuration; beginFeld then walks the properties, asks mapPropertyName
 * for each variable name and writes the value with the setter for its type. In mapping mode the
 * names come from a table that is built on first use. Until beginDokument has run, names pass
 * through unchanged.
 */
#include "comp/tarqqov2/print/attendants/PropertyPublisherAttendant.h"

#include <map>

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"
#include "util/Utf8.h"

namespace tarq::print2 {

namespace {

const std::string variablenPraefix = "feld.";

// Host property name -> variable name in mapping mode.
const std::map<std::string, std::string>& propertyVariablen() {
    static const std::map<std::string, std::string> tabelle = [] {
        std::map<std::string, std::string> t;
// Turns each PROPERTY entry of the included list into one table pair, so that a suffix "x" is
// stored as "feld.x" under the name the host's getter returns.
#define PROPERTY(getter, suffix) t.emplace(DataItemSetTARQData2::getter(), variablenPraefix + suffix);
#include "comp/tarqqov2/print/attendants/PropertyNamen.def"
        return t;
    }();
    return tabelle;
}

} // namespace

void PropertyPublisherAttendant::beginDokument(FormatState*, FormatTemplateInstanceAbstract*) {
    std::string modus;
    const bool gesetzt = getConfigVariables().getStringVariable("exportModus", modus);
    // Upper-casing lets "mapping" and "Mapping" count too; an unset variable or any other text
    // selects pass-through.
    exportModus = gesetzt && util::toUpper(modus) == "MAPPING" ? EXPORT_MAPPING : EXPORT_DURCHREICHEN;
}

void PropertyPublisherAttendant::beginFeld(FormatState* state, FormatTemplateInstanceAbstract*,
                                           DataField* field) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (state == nullptr || !state->getVariables(FormatState::SCOPE_LOCAL, lokal)) {
        qov2::logZeile(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    // The cast also yields null for a null field, so a missing field, a field of another type and
    // an item without properties all end in the error below.
    const auto* item = dynamic_cast<const DataItemDataField*>(field);
    const BaseIntrusivePtr<DataItemProperties> properties =
        item != nullptr ? item->getProperties() : BaseIntrusivePtr<DataItemProperties>();
    if (!properties) {
        qov2::logZeile(4,
                       "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit "
                       "dem neuen Data API benutzt werden!");
        return;
    }
    for (const DataItemProperty& property : *properties) {
        const std::string& name = property.getName();
        std::string variable;
        // A property without a variable name is skipped on its own; the remaining ones are still
        // published.
        if (!mapPropertyName(name, variable)) {
            qov2::logZeile(4, "Fehlende Information, worunter die Property [", name,
                           "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        switch (property.getType()) {
        case DataItemProperty::TYPE_TEXT:
            lokal->setStringVariable(variable, property.getStringValue());
            break;
        case DataItemProperty::TYPE_INT:
            lokal->setIntVariable(variable, property.getIntValue());
            break;
        case DataItemProperty::TYPE_UNSIGNED:
            lokal->setUnsignedVariable(variable, property.getUnsignedValue());
            break;
        default:
            qov2::logZeile(3, "Property nicht exportiert: ", name);
            break;
        }
    }
}

bool PropertyPublisherAttendant::mapPropertyName(const std::string& propertyName,
                                                 std::string& variableName) const {
    if (exportModus == EXPORT_DURCHREICHEN) {
        variableName = propertyName;
        return true;
    }
    if (exportModus != EXPORT_MAPPING) {
        qov2::logZeile(4, "Unbekannter Exportmodus: ", exportModus);
        return false;
    }
    const std::map<std::string, std::string>& tabelle = propertyVariablen();
    const std::string& index = DataItemSetTARQData2::getPropertyIndex();
    // Matches names that begin with the index property's name and keeps what follows: if that name
    // were "idx", stored as "feld.idx", then "idx2" would become "feld.idx2". The exact lookup
    // further down would search for the whole "idx2" instead.
    if (propertyName.compare(0, index.size(), index) == 0) {
        const auto eintrag = tabelle.find(index);
        variableName =
            (eintrag != tabelle.end() ? eintrag->second : std::string()) + propertyName.substr(index.size());
        return true;
    }
    const auto eintrag = tabelle.find(propertyName);
    if (eintrag == tabelle.end() || eintrag->second.empty()) {
        return false;
    }
    variableName = eintrag->second;
    return true;
}

} // namespace tarq::print2
