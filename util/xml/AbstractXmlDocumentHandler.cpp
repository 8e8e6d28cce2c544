/*
 * Supplies empty bodies for the parser callbacks, so an event that a derived handler does not
 * override is dropped without its arguments being looked at.
 */
#include "util/xml/AbstractXmlDocumentHandler.h"

// Lets the parameter lists below name the Xerces types directly. The header qualifies them with
// the namespace macro instead, so including it does not open the Xerces namespace in other
// sources.
XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

AbstractXmlDocumentHandler::~AbstractXmlDocumentHandler() = default;

void AbstractXmlDocumentHandler::docCharacters(const XMLCh* const, const XMLSize_t, const bool) {}
void AbstractXmlDocumentHandler::docComment(const XMLCh* const) {}
void AbstractXmlDocumentHandler::docPI(const XMLCh* const, const XMLCh* const) {}
void AbstractXmlDocumentHandler::endDocument() {}
void AbstractXmlDocumentHandler::endElement(const XMLElementDecl&, const unsigned int, const bool,
                                            const XMLCh* const) {}
void AbstractXmlDocumentHandler::endEntityReference(const XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) {}
// Resets nothing: a derived handler that keeps state between callbacks and serves more than one
// parse has to clear that state itself.
void AbstractXmlDocumentHandler::resetDocument() {}
void AbstractXmlDocumentHandler::startDocument() {}
void AbstractXmlDocumentHandler::startElement(const XMLElementDecl&, const unsigned int, const XMLCh* const,
                                              const RefVectorOf<XMLAttr>&, const XMLSize_t, const bool,
                                              const bool) {}
void AbstractXmlDocumentHandler::startEntityReference(const XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                         const XMLCh* const) {}

} // namespace tarq::util::xml
