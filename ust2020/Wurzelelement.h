#pragma once

#include <stdexcept>
#include <string>

namespace tarq::ust2020 {

// The local name of the document's root element ("Vindel" for the EDS form, "Nutzdatenblock"
// for the NDS form). The text is parsed only up to the root's start tag, with the system's SAX
// safety switches. std::runtime_error with the parser's message when there is no root element
// before the first fault. Xerces-C must be initialised.
std::string wurzelElement(const std::string& text);

} // namespace tarq::ust2020
