#pragma once

#include <cstddef>

#include <memory>

#include <xercesc/framework/MemoryManager.hpp>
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

// A SAX2 reader as the module's reader of declarations (EDS and NDS) parses them, working in
// speicher: no validation and no schema processing whatever xsi:schemaLocation a document names,
// namespaces on, source offsets computed (the reader records where the Nutzdaten lie), and the
// safety switches above. The caller installs its handlers (not the declaration handler). The
// speed benchmark's bare parse is made with the same reader, so that its floor cannot drift away
// from what the module's reader does.
std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader>
createDeclarationReader(XERCES_CPP_NAMESPACE::MemoryManager& speicher);

} // namespace tarq::util::xml
