#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "util/xml/Transcoding.h"

// What the XML reader returns for a query: per selection the values of its matches, and for a
// selection with columns one row per match, each row again a result set over the columns.
// A result set holds a Xerces-C transcoder: it must not outlive the host's Xerces-C.
//
// Values are byte ranges of the caller's document text; they are cut and decoded only when asked
// for. A result set neither owns nor copies that text: the caller keeps it alive and unchanged
// while the result set is used. A failed read is a result too (error code and message).

namespace tarq::util::xml {

// A range of bytes in the caller's document text.
struct XmlSlice {
    const char* data = nullptr;
    int length = 0;
};

// Prefix to namespace URI.
using XmlNamespaceMap = std::map<std::string, std::string>;

// The results of one node of the query.
struct XmlResultEntry {
    // The node's path text; shared by all rows of a column. Null while the node never matched.
    std::shared_ptr<const std::string> name;
    // One per recorded match, in document order: the content of an element exactly as it
    // stands, or the bytes between the quotes of an attribute.
    std::vector<XmlSlice> values;
    // Per value: the namespace declarations made on the matched element itself.
    std::vector<XmlNamespaceMap> namespaces;
    // The names of the columns that received results below this entry.
    std::vector<std::shared_ptr<const std::string>> columnNames;
    // One row per match of a node with columns; a row has one entry per column.
    std::vector<std::vector<XmlResultEntry>> rows;
    // Per value: the whole element from the "<" of its start tag to the end of its end tag (for
    // an attribute the start of the document with length 0).
    std::vector<XmlSlice> elements;
};

// The reader keeps pointers to entries inside rows while the rows list grows; that holds only
// as long as moving a row moves its buffer.
static_assert(std::is_nothrow_move_constructible_v<std::vector<XmlResultEntry>>);

class XmlResultSet {
public:
    // Raised when a value holds a character reference that cannot be decoded. `path` is empty
    // when thrown; getValue sets it to the name of the failing value.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        std::string path;
    };

    XmlResultSet();
    XmlResultSet(int errorCode, const std::string& errorMessage, bool encodingDeclared);
    // Code 0; code 1 when no transcoder can be made for the encoding.
    XmlResultSet(const std::vector<XmlResultEntry>& entries, const std::string& encoding,
                 bool encodingDeclared);
    // The given code and message, whether or not a transcoder can be made.
    XmlResultSet(int errorCode, const std::string& errorMessage, const std::vector<XmlResultEntry>& entries,
                 const std::string& encoding, bool encodingDeclared);

    bool hasError() const { return errorCode != 0; }
    int getErrorCode() const { return errorCode; }
    std::string getErrorMessage() const { return errorMessage; }
    bool isEncodingDeclared() const { return encodingDeclared; }

    // The number of the first entry with this name, or -1.
    int indexOf(const std::string& name) const;

    // A number that denotes no entry (-1 included) behaves as an entry without values or rows.
    bool hasValue(int number) const;
    bool hasValue(const std::string& name) const;
    int valueCount(int number) const;
    int valueCount(const std::string& name) const;
    // The first value decoded, or the empty text.
    std::string getValue(int number) const;
    std::string getValue(const std::string& name) const;
    std::vector<std::string> getValues(int number) const;
    std::vector<std::string> getValues(const std::string& name) const;
    // The first value's bytes unchanged.
    bool getRawValue(int number, const char*& data, int& length) const;
    bool getRawValue(const std::string& name, const char*& data, int& length) const;
    std::vector<XmlSlice> getRawValues(int number) const;
    std::vector<XmlSlice> getRawValues(const std::string& name) const;
    std::vector<XmlNamespaceMap> getNamespaces(int number) const;
    std::vector<XmlNamespaceMap> getNamespaces(const std::string& name) const;
    std::vector<XmlResultSet> getRows(int number) const;
    std::vector<XmlResultSet> getRows(const std::string& name) const;
    // Without rows: code 5, "No results".
    XmlResultSet getFirstRow(int number) const;
    XmlResultSet getFirstRow(const std::string& name) const;
    // The n-th whole element of the entry.
    bool getRawElement(int number, int n, const char*& data, int& length) const;

    const std::vector<XmlResultEntry>& getEntries() const { return entries; }
    const SharedTranscoder& getTranscoder() const { return transcoder; }

    // Resolves the five predefined entity references and character references; copies every
    // other byte. An invalid reference makes the whole result empty.
    static std::string decodeEntityReferences(const XmlSlice& slice);

private:
    XmlResultSet(const std::vector<XmlResultEntry>& rowEntries, const SharedTranscoder& transcoder,
                 bool encodingDeclared);
    const XmlResultEntry* entryAt(int number) const;
    void makeTranscoder(const std::string& encoding);

    std::vector<XmlResultEntry> entries;
    std::string errorMessage;
    int errorCode = 0;
    SharedTranscoder transcoder{static_cast<XERCES_CPP_NAMESPACE::XMLTranscoder*>(nullptr)};
    bool encodingDeclared = false;
};

} // namespace tarq::util::xml
