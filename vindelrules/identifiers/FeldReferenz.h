#pragma once

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// A field reference of a locally required field spec, written name[indices] or
// name[zusatz][indices], for example "3001401[1,-1]". An index -1 is an open
// position, filled when the spec is expanded; zusatz -1 makes the expanded
// identifier take the USB handed to the expansion.
struct FeldReferenz {
    std::string name;
    std::vector<int> indizes;
    int zusatz = 1;
};

// Index texts that are no integers throw boost::bad_lexical_cast; a text
// without a bracket group throws invalid_argument.
FeldReferenz parseFeldReferenz(const std::string& text);

} // namespace vindelrules_39_0
