#pragma once

#include <stdexcept>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"

// Checks the encoding that a document's XML declaration names against the one the caller
// expects. The SAX2 content handler never sees the declaration, so the reader installs this
// advanced document handler on the parser for the length of a read.

namespace tarq::util::xml {

// The declared encoding is not the expected one.
class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // An empty expected encoding compares nothing.
    XmlEncodingHandler(const std::string& expectedEncoding, const SharedTranscoder& transcoder);

    // Notes whether the declaration names an encoding and throws WrongEncodingException when it
    // differs from the expected one (case and surrounding white space ignored).
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

    // "UTF-8" unless a declared encoding was compared.
    std::string getDetectedEncoding() const { return detectedEncoding; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    SharedTranscoder transcoder;
    std::string expectedEncoding;
    std::string detectedEncoding;
    bool encodingDeclared;
};

} // namespace tarq::util::xml
