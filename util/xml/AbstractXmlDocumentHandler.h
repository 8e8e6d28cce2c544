/*
 * Gives the Xerces scanner a full set of callbacks to call during a parse, leaving a derived class
 * to react to single events such as the start of an element or a stretch of text.
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

// A Xerces-C advanced document handler whose callbacks all do nothing, so that a derived handler
// overrides only what it needs.

namespace tarq::util::xml {

class AbstractXmlDocumentHandler : public XERCES_CPP_NAMESPACE::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override;

    // One run of text may arrive in several calls, so a derived handler has to collect the pieces
    // until the next element event.
    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override;
    void docComment(const XMLCh* const comment) override;
    void docPI(const XMLCh* const target, const XMLCh* const data) override;
    void endDocument() override;
    void endElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elemDecl, const unsigned int uriId,
                    const bool isRoot, const XMLCh* const prefixName = 0) override;
    void endEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl& entDecl) override;
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length,
                             const bool cdataSection) override;
    void resetDocument() override;
    void startDocument() override;
    // An element written as <a/> arrives with isEmpty true and gets no endElement call, so a
    // derived handler that counts depth or keeps a stack has to close the element here.
    void startElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elemDecl, const unsigned int uriId,
                      const XMLCh* const prefixName,
                      const XERCES_CPP_NAMESPACE::RefVectorOf<XERCES_CPP_NAMESPACE::XMLAttr>& attrList,
                      const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;
    void startEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl& entDecl) override;
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;
};

} // namespace tarq::util::xml
