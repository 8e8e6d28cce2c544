#pragma once

#include "util/xml/XmlStreamWriterException.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarq::util::xml {

// Writes one XML document forward only by appending to the caller's string; it never clears or
// rewrites what is already there and never transcodes (the texts are given in the document's
// encoding). A start or empty-element tag stays open for attributes until the next write of any
// kind. With indentation every start tag, empty-element tag and processing instruction begins a
// line (CR LF and one tab per open element), and an end tag does so when its element had child
// elements; nothing precedes the first output and nothing follows the last.
//
// The default namespace is declared as the first attribute of the first element unless
// setDefaultNamespaceWritten(true) was called before it. Element and attribute names are not
// checked. Caller mistakes throw XmlStreamWriterException; what was appended stays. A text or
// attribute value holding a character that XML 1.0 does not allow (a control character other
// than tab, line feed and carriage return, an encoded surrogate, U+FFFE, U+FFFF) throws it too,
// so that no document is written that an XML 1.0 parser cannot read back: nothing of that text
// or attribute is written, what the call wrote before it stays. Other bytes are not checked.
class XmlStreamWriter {
public:
    // One child of writeElementOfTextElements: a text element's name and text.
    struct TextChild {
        std::string_view name;
        std::string_view text;
    };

    // target must not be null (std::invalid_argument).
    XmlStreamWriter(std::string* target, const std::string& encoding, bool indent);

    void setDefaultNamespace(const std::string& uri);
    void setDefaultNamespaceWritten(bool written);
    void setPrefix(const std::string& prefix, const std::string& uri);
    // The prefix entered for the URI, or an empty text.
    std::string getPrefix(const std::string& uri) const;

    // The XML declaration with the version ("1.0") and the encoding.
    void writeStartDocument();
    void writeStartDocument(const std::string& version);

    void writeStartElement(const std::string& name);
    // Without a prefix for the default namespace, else with the URI's prefix.
    void writeStartElement(const std::string& namespaceUri, const std::string& name);
    // prefix:name, the ":" also when the prefix is empty; the URI is not used.
    void writeStartElement(const std::string& prefix, const std::string& name,
                           const std::string& namespaceUri);

    void writeEmptyElement(const std::string& name);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& name);
    // prefix:name, without ":" when the prefix is empty; the URI is not used.
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& name);

    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& name, const std::string& value);
    // prefix:name, the ":" also when the prefix is empty; the URI is not used.
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri, const std::string& name,
                        const std::string& value);
    void writeDefaultNamespace(const std::string& uri);
    void writeNamespace(const std::string& prefix, const std::string& uri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* text, std::size_t length);
    // An empty text gives an empty element.
    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElement(const std::string& namespaceUri, const std::string& name, const std::string& text);
    // Nothing for an empty text.
    void writeTextElementIfNotEmpty(const std::string& name, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                    const std::string& text);

    // What writeStartElement(name), writeTextElement of every child in turn and writeEndElement
    // write, appended to the target at once: a record of a result list is most of a document.
    void writeElementOfTextElements(std::string_view name, const TextChild* children, std::size_t count);

    void writeEndElement();
    // Ends every element still open.
    void writeEndDocument();

    void writeComment(const std::string& text);
    void writeProcessingInstruction(const std::string& piTarget);
    void writeProcessingInstruction(const std::string& piTarget, const std::string& data);
    void writeCData(const std::string& text);
    void writeDTD(const std::string& text);
    // Appended unchanged.
    void writeRaw(const std::string& text);

private:
    enum class PendingTag { None, StartTag, EmptyElementTag };

    void append(const char* text, std::size_t length);
    void append(const std::string& text) { append(text.data(), text.size()); }
    enum class TagKind { Start, End };
    // "<name" or "</name", with ">" when complete, after a line start when newLine is set and
    // one is due: put together on the stack and appended at once, since tags are most of what
    // the writer appends.
    void appendTag(bool newLine, TagKind kind, std::string_view name, bool complete);
    // A text element whose text needs no replacement, with the closing of a pending tag and its
    // line start, put together on the stack and appended at once: most of what a document
    // holds. False, with nothing written, when the text needs replacements or the element does
    // not fit.
    bool appendPlainTextElement(std::string_view name, std::string_view text);
    // writeElementOfTextElements of children with texts that are not empty, appended at once;
    // false, with nothing written, when a text needs replacements.
    bool appendElementOfPlainTextElements(std::string_view name, const TextChild* children,
                                          std::size_t count);
    // The bytes that closing the pending tag appends.
    std::size_t pendingTagLength() const {
        return pendingTag == PendingTag::StartTag ? 1 : pendingTag == PendingTag::EmptyElementTag ? 2 : 0;
    }
    void closePendingTag() {
        if (pendingTag != PendingTag::None)
            closeOpenTag();
    }
    void closeOpenTag();
    void lineStart();
    void declareDefaultNamespaceIfDue();
    void requireOpenTag() const;
    // The prefix of a namespace URI; throws when the URI is neither the default nor entered.
    std::string resolvePrefix(const std::string& namespaceUri) const;
    void writeAttributeNamed(const std::string& qualifiedName, const std::string& value);
    void writeEmptyElementNamed(const std::string& qualifiedName);

    std::string encoding;
    std::string* target;
    // The names of the open elements one after the other, and where each begins: a start tag
    // costs no allocation of its own.
    std::string openNames;
    std::vector<std::size_t> openStarts;
    std::map<std::string, std::string> prefixes;
    std::string defaultNamespace;
    bool defaultNamespaceWritten = false;
    PendingTag pendingTag = PendingTag::None;
    bool indent;
    bool anythingWritten = false;
    bool childElementWritten = false;
};

} // namespace tarq::util::xml
