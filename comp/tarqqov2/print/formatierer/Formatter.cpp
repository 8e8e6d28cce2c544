/*
 * Holds the digit filter for formatters: extractDigits keeps the order, so "01.02.2020" becomes
 * "01022020" and "abc" becomes empty.
 */
#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

Formatter::~Formatter() = default;

std::string extractDigits(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    return digits;
}

} // namespace tarq::print2::businesslogic::formatter
