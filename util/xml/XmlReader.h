#pragma once

#include <memory>
#include <string>

#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTransformations.h"

// Reads an XML document that lies in memory and returns the values that a query selects, as
// byte ranges of the caller's text. The document is parsed once with the Xerces-C SAX2 parser,
// progressively, one token per step: the read ends as soon as every selection with a limit has
// its values, or at the first element that matches the stop path. A caller that keeps an
// XmlReaderContext continues the same document with its next read.
//
// Failures of the parse do not throw: they become the result's error code and message.
// Documents may not use entities other than the five predefined ones and character references,
// because the values are cut from the document's own bytes, and may nest elements at most 1000
// levels deep.

namespace tarq::util::xml {

// The state of one document's parse, kept by the caller between reads. It owns the parser, so it
// must be destroyed before the host terminates Xerces-C. Every read with the same context must
// pass the same document bytes. After a failed read the context repeats that failure.
class XmlReaderContext {
public:
    XmlReaderContext();
    ~XmlReaderContext();
    XmlReaderContext(const XmlReaderContext&) = delete;
    XmlReaderContext& operator=(const XmlReaderContext&) = delete;

    // False once the parser has reported the end of the document.
    bool isMoreToParse() const;

    struct State;
    State& state() { return *statePtr; }

private:
    std::unique_ptr<State> statePtr;
};

// Fills result with the values of the query's selections: the children of the root, an XmlQuery
// or an XmlPath(). stopPath: an element path at which the read stops (empty: never). context:
// null for a read of the whole document in one call.
// encoding: when not empty, forced on the input and compared with the XML declaration.
void readXml(XmlResultSet& result, const char* data, int length, const XmlPath& query,
             const std::string& stopPath, XmlReaderContext* context, const std::string& encoding);

// The same, and in the rewriting mode (output not null) writes the document to output with the
// content of every element that a transformation's path matches replaced.
void readXmlDocument(XmlResultSet& result, const char* data, int length, const XmlPath& query,
                     const std::string& stopPath, XmlReaderContext* context, const std::string& encoding,
                     XmlTransformations& transformations, std::string* output);

// The first value of the path, decoded (empty when there is none); std::runtime_error when the
// document cannot be read.
std::string readXmlValue(const std::string& document, const std::string& path);
std::string readXmlValue(const char* data, int length, const std::string& path);
// The same without decoding.
std::string readXmlRawValue(const std::string& document, const std::string& path);
std::string readXmlRawValue(const char* data, int length, const std::string& path);

// output = the document with the content of every element that the path matches replaced by
// the replacement text; std::runtime_error when the document cannot be read.
void transformXml(std::string& output, const std::string& document, const std::string& path,
                  const std::string& replacement);
void transformXml(std::string& output, const char* data, int length, const std::string& path,
                  const std::string& replacement);

} // namespace tarq::util::xml
