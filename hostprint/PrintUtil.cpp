/*
 * Cuts a separated list into trimmed, non-empty parts, as needed for lists of names in template
 * attributes.
 */
#include "hostprint/PrintUtil.h"

namespace tarq::print2 {

namespace {

std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::string();
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

// With "," the text " a, ,b" gives "a" and "b". Since parts is cleared first, it must not be
// relied on to keep earlier entries.
void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                            std::vector<std::string>& parts) {
    parts.clear();
    // An empty separator would be found at every position without moving start on, so the whole
    // text counts as one part.
    if (separator.empty()) {
        const std::string part = trimBlanks(text);
        if (!part.empty()) {
            parts.push_back(part);
        }
        return;
    }
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        const std::string part =
            trimBlanks(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + separator.size();
    }
}

} // namespace tarq::print2
