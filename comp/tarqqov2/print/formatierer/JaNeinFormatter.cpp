/*
 * Turns the stored value of a tick or yes/no field into its printed text, using template texts
 * that lies reads from the format state. Both format methods hand the raw value out through
 * kzWert, if given, and differ only in how they choose the template. drucktext then puts the value
 * into it.
 */
#include "comp/tarqqov2/print/formatierer/JaNeinFormatter.h"

#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "util/StringUtil.h"

namespace tarq::print2::businesslogic::formatter {

namespace {

const std::string wahrText = "k_true_drucktext";
const std::string falschText = "k_false_drucktext";
const std::string jaWert = "jaWert";
const std::string platzhalter = "${wert}";

// The text variable of the scope, empty when the store or the variable is absent.
std::string lies(FormatState* state, int scope, const std::string& name) {
    std::string value;
    BaseIntrusivePtr<FormatStateVariables> store;
    if (state != nullptr && state->getVariables(scope, store)) {
        store->getStringVariable(name, value);
    }
    return value;
}

std::string drucktext(const std::string& text, const std::string& wert) {
    // An empty template prints the bare value; otherwise "Feld ${wert}" with the value 1 gives
    // "Feld 1".
    return text.empty() ? wert : util::replaceAll(text, platzhalter, wert);
}

} // namespace

std::string JaFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    if (kzWert != nullptr) {
        *kzWert = wert;
    }
    return drucktext(lies(context.state, FormatState::SCOPE_GLOBAL, wahrText), wert);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    const std::string wahr = lies(context.state, FormatState::SCOPE_GLOBAL, wahrText);
    const std::string falsch = lies(context.state, FormatState::SCOPE_GLOBAL, falschText);
    const std::string ja = lies(context.state, FormatState::SCOPE_LOCAL, jaWert);
    if (kzWert != nullptr) {
        *kzWert = wert;
    }
    // Without a jaWert variable ja is empty, so only an empty value then counts as yes.
    return drucktext(wert == ja ? wahr : falsch, wert);
}

} // namespace tarq::print2::businesslogic::formatter
