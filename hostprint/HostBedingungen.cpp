/*
 * Evaluates the framework's own template conditions against the print's variables. Each evaluate
 * reads its parameters from the template, fetches the variable store through visibleVariables and
 * reduces the two to a bool; only Bedingung_istWahr needs neither. Missing parameters or a missing
 * store count as "does not hold" instead of raising an error. The conditions keep no state between
 * calls, so a result depends only on the parameters and the variables at that moment.
 */
#include "hostprint/HostBedingungen.h"

#include <cctype>
#include <charconv>

#include "hostprint/FormatState.h"
#include "hostprint/VariableText.h"

namespace tarq::print2 {

namespace {

// Falls back to the global scope only when the local one yields no store. The result is empty for
// a null state, so callers test it before use.
BaseIntrusivePtr<FormatStateVariables> visibleVariables(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> store;
    if (state != nullptr && !state->getVariables(FormatState::SCOPE_LOCAL, store)) {
        state->getVariables(FormatState::SCOPE_GLOBAL, store);
    }
    return store;
}

// An absent parameter means not negated. The cast to unsigned char is needed because std::tolower
// is undefined for negative char values, such as umlauts where char is signed.
bool isNegated(const FormatConditionalAssignmentPredicate& condition) {
    std::string negiert;
    if (!condition.getParameter("negiert", negiert)) {
        return false;
    }
    for (char& c : negiert) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return negiert == "ja";
}

// Accepts a comma or a point as decimal sign and demands that the whole text is consumed: " 12,5 "
// gives 12.5, but "1.234,5" becomes "1.234.5", parsing stops at the second point and the result is
// false. Use value only after true.
bool parseNumber(std::string text, double& value) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    text = text.substr(first, last - first + 1);
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

} // namespace

bool Bedingung_istWahr::evaluate(FormatState*, FormatTemplateInstanceAbstract*) {
    return true;
}

bool Bedingung_istGesetzt::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    std::string name;
    const auto store = visibleVariables(state);
    return getParameter("varname", name) && store && store->hasVariable(name);
}

bool Bedingung_variablenWert::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    std::string name;
    std::string expected;
    std::string value;
    const auto store = visibleVariables(state);
    const bool equal = getParameter("varname", name) && getParameter("varstringwert", expected) && store &&
                       store->getStringVariable(name, value) && value == expected;
    // The inequality acts as an exclusive or: an absent variable leaves equal false, so with
    // "negiert" = "ja" the condition holds.
    return equal != isNegated(*this);
}

bool Bedingung_arithmetisch::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    std::string wert1;
    std::string wert2;
    std::string operation;
    const auto store = visibleVariables(state);
    // The store is tested first because substituteVariables below dereferences it.
    if (!store || !getParameter("wert1", wert1) || !getParameter("wert2", wert2) ||
        !getParameter("operation", operation)) {
        return false;
    }
    double a = 0;
    double b = 0;
    if (!parseNumber(substituteVariables(wert1, *store, Ersetzung::Definition), a) ||
        !parseNumber(substituteVariables(wert2, *store, Ersetzung::Definition), b)) {
        return false;
    }
    // Compares the parsed doubles exactly, so "1,50" and "1.5" are equal although their texts
    // differ.
    if (operation == "gleich") {
        return a == b;
    }
    if (operation == "ungleich") {
        return a != b;
    }
    if (operation == "groesser") {
        return a > b;
    }
    if (operation == "groessergleich") {
        return a >= b;
    }
    if (operation == "kleiner") {
        return a < b;
    }
    if (operation == "kleinergleich") {
        return a <= b;
    }
    return false;
}

} // namespace tarq::print2
