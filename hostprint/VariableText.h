#pragma once

#include <string>

#include "hostprint/FormatStateVariables.h"

// "${name}" references in template texts. A reference takes the variable's text (itself
// expanded, up to a fixed depth, so a variable that names itself ends instead of looping); an
// unknown variable gives the empty text. "\${name}" stands for a reference that must be kept
// for later. Page values ("${haru.seitennummer}", "${haru.seitengesamt}") are only known once
// the pages are laid out: drawing keeps them as references, and the page output fills them in.

namespace tarq::print2 {

enum class Ersetzung {
    // Defining a variable: "\${" becomes a kept "${", everything else is expanded.
    Definition,
    // Drawing an element: references to "haru." names are kept for the page output.
    Zeichnen,
};

std::string substituteVariables(const std::string& text, const FormatStateVariables& variables,
                                Ersetzung mode);

// Fills in the kept page references.
std::string substitutePageNumbers(const std::string& text, int pageNumber, int pageCount);

inline const std::string& pageNumberVariable() {
    static const std::string name = "haru.seitennummer";
    return name;
}
inline const std::string& pageCountVariable() {
    static const std::string name = "haru.seitengesamt";
    return name;
}

} // namespace tarq::print2
