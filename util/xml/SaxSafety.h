#pragma once

#include <cstddef>

#include <xercesc/sax2/SAX2XMLReader.hpp>

// The safety switches that every SAX2 reader of the system applies to its parser, whatever other
// features it sets: documents come from outside, so
// - no external entity, external DTD subset or schema is ever opened: the parser's default
//   resolution of system identifiers is off, and no reader installs an entity resolver that
//   would open one;
// - a document that declares an entity is refused with a fatal error, and entity expansion is
//   bounded besides, so entity declarations cannot multiply time or memory ("billion laughs").
// The function installs the parser's declaration handler; a reader must not replace it.

namespace tarq::util::xml {

// The largest number of entity expansions a document may cause. Documents of this system
// declare no entities at all; the limit only has to stop documents that abuse them.
inline constexpr std::size_t maxEntityExpansions = 100;

void applySafeSaxFeatures(XERCES_CPP_NAMESPACE::SAX2XMLReader& reader);

} // namespace tarq::util::xml
