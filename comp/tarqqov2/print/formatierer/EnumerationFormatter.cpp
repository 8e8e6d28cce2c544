/*
 * Prints an enumeration's stored value or its display text from the print data; the Kennzahl value
 * is the stored one either way.
 */
#include "comp/tarqqov2/print/formatierer/EnumerationFormatter.h"

#include "hostiface/IPrintDaten.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"

namespace tarq::print2::businesslogic::formatter {

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    if (kzWert != nullptr) {
        *kzWert = wert;
    }
    BaseIntrusivePtr<FormatStateVariables> lokal;
    // The order of the conditions matters: lokal is dereferenced only after getVariables has
    // succeeded. Without print data the stored value is printed regardless.
    const bool anzeigewert = context.state != nullptr &&
                             context.state->getVariables(FormatState::SCOPE_LOCAL, lokal) &&
                             lokal->hasVariable("oberflaechenwertDrucken");
    if (anzeigewert && context.printDaten != nullptr) {
        return context.printDaten->getAnzeigewert(context.field->getKennung(), wert);
    }
    return wert;
}

} // namespace tarq::print2::businesslogic::formatter
