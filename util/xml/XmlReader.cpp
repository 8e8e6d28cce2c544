/*
 * Runs a progressive Xerces-C SAX2 parse over bytes in memory and cuts query results out of them
 * by source offset. readXmlDocument notes the offset before a parse step, so the offsets before
 * and after it bound the tag the step reported. The handler keeps the path of open elements,
 * matches it with a query tree at attributes and end tags, and files the ranges in rows of result
 * entries. In the rewriting mode it also copies the document with replacements put in. The handler
 * lives for one read; parser, path and offsets stay in the context state for the next.
 */
#include "util/xml/XmlReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <stdexcept>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/Convert.h"
#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/ByteFault.h"
#include "util/xml/SaxSafety.h"
#include "util/xml/XmlChars.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlStepPath.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

namespace {

// One open element: where its content starts (just after the start tag) and where its start
// tag starts (its "<").
struct OpenElement {
    std::uint32_t contentStart;
    std::uint32_t tagStart;
};

// Lets the state's unique_ptr hold the parser as a SAX2XMLReader; plain delete suits what
// createXMLReader returns, which belongs to the caller.
struct ParserDeleter {
    void operator()(SAX2XMLReader* parser) const { delete parser; }
};

} // namespace

// Holds what must survive between two reads. The stacks here grow at a start tag and shrink at the
// matching end tag, which may come in a later read, so a handler must leave them balanced for the
// elements still open.
struct XmlReaderContext::State {
    SharedTranscoder transcoder{false};
    // Null until the first read. readXmlDocument takes a null pointer as the sign that the
    // document is new and has to go through parseFirst.
    std::unique_ptr<SAX2XMLReader, ParserDeleter> parser;
    // Filled by parseFirst and needed by every parseNext, so it is kept together with the parser
    // it belongs to.
    XMLPScanToken scanToken;
    // The parser's source offset before the last parse step.
    std::uint32_t offset = 0;
    // Per open element level, and one for the document level: children so far per local name.
    std::vector<std::map<std::string, int>> siblingCounts = std::vector<std::map<std::string, int>>(1);
    XmlStepPath currentPath;
    std::vector<OpenElement> openElements;
    // Per level: the namespace declarations of the elements of that level.
    std::vector<XmlNamespaceMap> namespaceLevels = std::vector<XmlNamespaceMap>(1);
    // Copied from the encoding handler right after parseFirst, together with the flag below. A
    // continued read builds a new encoding handler that does not see the XML declaration, so it
    // reports these stored values instead.
    std::string detectedEncoding;
    bool encodingDeclared = false;
    // Starts as true so that a loop on isMoreToParse() enters its first read.
    bool moreToParse = true;
    std::uint32_t copyStart = 0;
    // The parser's source offset when it reported its fault.
    std::uint64_t faultOffset = 0;
    // The parser's locator, reported at the start of the document; owned by the parser.
    const XERCES_CPP_NAMESPACE::Locator* locator = nullptr;
    // A parser that failed is not run again; further reads repeat the failure.
    bool failed = false;
    int failedCode = 0;
    std::string failedMessage;
};

XmlReaderContext::XmlReaderContext() : statePtr(std::make_unique<State>()) {}

XmlReaderContext::~XmlReaderContext() = default;

// Updated only by a read that succeeds. A failed read leaves the old value, so a loop on this must
// also look at the result's error or it may not end.
bool XmlReaderContext::isMoreToParse() const {
    return statePtr->moreToParse;
}

namespace {

// Thrown from inside the parser's callbacks to end the parse when the document is well-formed but
// not supported. readXmlDocument turns it into error code 4.
class XmlReaderHandlerException : public std::runtime_error {
public:
    explicit XmlReaderHandlerException(const std::string& message) : std::runtime_error(message) {}
};

// One selection of the query, tied to the place in the result where its next value goes. The
// pattern is the full path from the document down, while path is the part given in the query and
// serves as the column name. Position is the node's index among its parent's children and so its
// column in a row.
struct XmlQueryNode {
    XmlStepPath pattern;
    std::string path;
    int limit = 0;
    std::size_t position = 0;
    std::vector<std::unique_ptr<XmlQueryNode>> children;
    // Points into the result and is null while the node has no place in a current row. The entry
    // belongs to the row, not to the node, so clearing the pointer keeps the values.
    XmlResultEntry* entry = nullptr;
    // Not owned. Null at the root, which is where the climb in attach() ends.
    XmlQueryNode* parent = nullptr;
};

// Deeper documents are refused: comparing a path with descendant steps takes time in proportion
// to the depth, at every element.
constexpr std::size_t maxElementDepth = 1000;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The parser skips a byte-order mark at the start of the document without counting it in its
// source offsets; the offsets are moved by its length so that they stay positions in the
// caller's bytes.
std::uint32_t byteOrderMarkLength(const char* data, std::uint32_t length) {
    // The length is compared first, so a document shorter than the mark is never read past its
    // end.
    const auto startsWith = [&](const char* mark, std::uint32_t markLength) {
        return length >= markLength && std::equal(mark, mark + markLength, data);
    };
    // The four-byte marks must be tried before the two-byte ones: FF FE 00 00 also begins with FF
    // FE and would otherwise count as a mark of length 2. The lengths are passed explicitly
    // because the marks contain NUL bytes.
    if (startsWith("\x00\x00\xFE\xFF", 4) || startsWith("\xFF\xFE\x00\x00", 4)) {
        return 4; // UCS-4
    }
    if (startsWith("\xEF\xBB\xBF", 3)) {
        return 3; // UTF-8
    }
    if (startsWith("\xFE\xFF", 2) || startsWith("\xFF\xFE", 2)) {
        return 2; // UTF-16
    }
    return 0;
}

// The limit compared as unsigned 32-bit, so that -1 means no limit.
bool belowLimit(std::size_t count, int limit) {
    // The cast turns -1 into 4294967295, which a count does not reach in practice. A limit of 0
    // accepts nothing, and a limit of 1 accepts a value while the count is 0.
    return count < static_cast<std::uint32_t>(limit);
}

// Builds the query tree from the top down, extending the parent's pattern by the child's path: a
// child "c" under a node with the pattern "a/b" gets "a/b/c". The caller passes stopWhenComplete
// as true, and the recursion can only clear it.
std::unique_ptr<XmlQueryNode> buildNode(const XmlPath& path, const XmlStepPath& pattern, XmlQueryNode* parent,
                                        std::size_t position, bool& stopWhenComplete) {
    auto node = std::make_unique<XmlQueryNode>();
    node->pattern = pattern;
    node->path = path.getPath();
    node->limit = path.getLimit();
    node->position = position;
    node->parent = parent;
    // One selection without a limit means that the whole document may still hold values, so the
    // read may not end early. Nodes with an empty pattern, such as the root, select nothing and do
    // not count.
    if (!pattern.isEmpty() && path.getLimit() == -1) {
        stopWhenComplete = false;
    }
    const std::vector<XmlPath>& children = path.getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        node->children.push_back(buildNode(children[i], pattern + XmlStepPath(children[i].getPath()),
                                           node.get(), i, stopWhenComplete));
    }
    return node;
}

// A replacement written in the rewriting mode, as an output range; turned into slices once the
// output no longer grows.
struct Replacement {
    std::size_t transformation;
    std::size_t start;
    std::size_t length;
};

// Receives the parser's events for one read. It holds references and pointers to the context
// state, the caller's bytes, the transformations and the output, so all of these must outlive it.
// The parser is set separately, because the handler is built before the parser exists.
class XmlReaderHandler : public DefaultHandler, public AbstractXmlDocumentHandler {
public:
    XmlReaderHandler(XmlReaderContext::State& context, const char* data, std::uint32_t length,
                     const XmlPath& query, const std::string& stopPath, XmlTransformations& transformations,
                     std::string* output)
        : context(context), data(data), length(length), markLength(byteOrderMarkLength(data, length)),
          stopPattern(stopPath), transformations(transformations), output(output),
          copyPosition(context.copyStart) {
        // The root has its entry from the start and is never detached, so attach() finds an
        // ancestor with an entry for any node. The entry is a member of this handler, and the root
        // points to it.
        rootEntry.name = std::make_shared<const std::string>(query.getPath());
        root = buildNode(query, XmlStepPath(), nullptr, 0, stopWhenComplete);
        root->entry = &rootEntry;
        if (output != nullptr) {
            for (std::size_t i = 0; i < transformations.size(); ++i) {
                transformationPatterns.emplace_back(transformations.pathAt(i));
            }
        }
    }

    using AbstractXmlDocumentHandler::endElement;
    using AbstractXmlDocumentHandler::startElement;

    void startDocument() override {}
    void endDocument() override {}
    void resetDocument() override {}

    // One step reports a whole start tag, so stepOffset is where the tag begins and sourceOffset()
    // is where its content begins. Path, sibling level, open element and namespace level are each
    // pushed once on every way out that does not throw, because endElement pops each of them once.
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attributes) override {
        // Checked before anything is pushed. With 1000 elements open, the next start tag is
        // refused, so level 1000 is still accepted.
        if (context.openElements.size() >= maxElementDepth) {
            throw XmlReaderHandlerException("Die XML-Daten sind tiefer als " +
                                            toString(static_cast<int>(maxElementDepth)) +
                                            " Ebenen verschachtelt");
        }
        const std::string name = transcodeToString(localname, context.transcoder, Replace);
        // Attribute values do not pass through characters(), so they are checked here, whether the
        // query selects them or not.
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            const XMLCh* const value = attributes.getValue(i);
            refuseNonXml10Char(value, XMLString::stringLen(value), [&] {
                return "im Attribut " +
                       transcodeToString(attributes.getLocalName(i), context.transcoder, Replace) +
                       " von Element " + name;
            });
        }
        // A new name starts at 0 in the map, so the first child gets index 1. In
        // <r><a/><b/><a/></r> the second "a" gets 2 and "b" gets 1. The count goes by local name,
        // so the prefix makes no difference.
        const int index = ++context.siblingCounts.back()[name];
        context.currentPath.push(name, index, XmlPathStepKind::Element);
        // Opens the counting level for this element's children. It must come after the line that
        // counts the element itself, which belongs to the parent's level.
        context.siblingCounts.emplace_back();
        const std::uint32_t contentStart = sourceOffset();
        context.openElements.push_back(OpenElement{contentStart, stepOffset});

        // The element is already on the path and on the stacks, so the next read with this context
        // goes on with its content. The namespace level is still pushed before returning, to match
        // the pop in endElement.
        if (!stopPattern.isEmpty() && XmlStepPath::matchesFully(stopPattern, context.currentPath)) {
            stopRequested = true;
            context.namespaceLevels.emplace_back();
            return;
        }
        // Must run before the new namespace level is pushed. Prefix mappings arrive ahead of the
        // start tag, so the declarations of this element are in the level that is last at this
        // point, and record() takes that one.
        if (attributes.getLength() > 0 && recordAttributes(attributes, stepOffset, contentStart)) {
            context.namespaceLevels.emplace_back();
            return;
        }
        context.namespaceLevels.emplace_back();

        if (output != nullptr) {
            for (std::size_t i = 0; i < transformationPatterns.size(); ++i) {
                if (XmlStepPath::matchesFully(transformationPatterns[i], context.currentPath)) {
                    // Copies up to and including the start tag. From then on copyPosition marks
                    // the start of the content that endTransformations will replace.
                    copyTo(contentStart);
                }
            }
        }
    }

    // Records the element while it is still on the path, and takes it off afterwards. For <b> in
    // <a><b>xy</b></a>, tagStart is 3 and contentStart 6; the end tag's step runs from 8 to 12.
    // The content is then bytes 6 to 8, "xy", and the whole element is bytes 3 to 12.
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) override {
        if (context.openElements.empty()) {
            return;
        }
        const OpenElement element = context.openElements.back();
        const std::uint32_t end = stepOffset;
        const std::uint32_t elementEnd = sourceOffset();
        // Drops the level of the children first, so that record() finds the level with this
        // element's own declarations. endPrefixMapping comes after this event and needs the same
        // level.
        context.namespaceLevels.pop_back();
        const XmlSlice content = slice(element.contentStart, end);
        const XmlSlice whole = slice(element.tagStart, elementEnd);
        // The query tree is checked for completeness only after something new was recorded, as
        // nothing else can complete it.
        if (record(*root, content, whole) && stopWhenComplete && isComplete(*root)) {
            stopRequested = true;
        }
        context.openElements.pop_back();
        if (output != nullptr) {
            endTransformations(element, end, elementEnd, qname);
        }
        context.currentPath.pop();
        context.siblingCounts.pop_back();
    }

    // SAX2 reports this before the start tag it belongs to, so the declaration lands in the level
    // of the element's siblings, not in that of its children.
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        context.namespaceLevels.back()[transcodeToString(prefix, context.transcoder, Replace)] =
            transcodeToString(uri, context.transcoder, Replace);
    }

    void endPrefixMapping(const XMLCh* const prefix) override {
        // Removes the declaration when its element has ended, so that the next sibling in the same
        // level does not appear to have it.
        context.namespaceLevels.back().erase(transcodeToString(prefix, context.transcoder, Replace));
    }

    void fatalError(const SAXParseException& exception) override {
        // Taken before the throw, while the parser still stands at the fault. It is the parser's
        // own offset, without the byte-order mark's length that sourceOffset() adds.
        context.faultOffset = parser == nullptr ? 0 : parser->getSrcOffset();
        throw SAXParseException(exception);
    }

    // The parser reports its locator once, at the start of the document; later reads of the same
    // document find it in the context.
    void setDocumentLocator(const Locator* const documentLocator) override {
        context.locator = documentLocator;
    }

    // Values are cut from the document's bytes and decoded later; what the parser delivers is
    // only looked at for characters that XML 1.0 does not allow (an XML 1.1 document may name
    // control characters as references), which end the read.
    void characters(const XMLCh* const chars, const XMLSize_t count) override {
        // The lambda builds the description only when a bad character is found, so ordinary text
        // costs just the scan. The test for an empty path keeps size() - 1 from wrapping around.
        refuseNonXml10Char(chars, count, [&] {
            return "im Text von Element " + (context.currentPath.isEmpty()
                                                 ? std::string()
                                                 : context.currentPath[context.currentPath.size() - 1].name);
        });
    }

    // Values are cut from the document's own bytes, so markup or text that an entity declared in
    // the document expands to has no place in them; such a document is refused rather than read
    // into wrong values. The predefined entities and character references never get here.
    void startEntityReference(const XMLEntityDecl& entity) override {
        throw XmlReaderHandlerException("Die XML-Daten enthalten die nicht unterstuetzte Entitaet \"" +
                                        transcodeToString(entity.getName(), context.transcoder, Replace) +
                                        "\"");
    }

    // Before each parse step: the parser's source offset.
    void beginStep() { stepOffset = sourceOffset(); }
    // Gives a new handler the offset of the context's last step, for events that arrive before the
    // first beginStep().
    void setStepOffset(std::uint32_t offset) { stepOffset = offset; }
    std::uint32_t getStepOffset() const { return stepOffset; }
    bool isStopRequested() const { return stopRequested; }

    // The root has at most one row, made by attach() at the first match; its columns are the top
    // selections of the query. No row means that nothing matched in this read.
    std::vector<XmlResultEntry> selections() const {
        return rootEntry.rows.empty() ? std::vector<XmlResultEntry>() : rootEntry.rows.front();
    }

    // Rewriting mode, after the last step: the rest of the document, and the output ranges of
    // the replacements as slices of the finished output.
    void finishOutput() {
        copyTo(length);
        context.copyStart = copyPosition;
        // Slices of an earlier run are dropped before new ones are added. The new ones point into
        // the output's buffer, so they hold only as long as the output string is not changed.
        transformations.clearSlices();
        for (const Replacement& r : replacements) {
            transformations.addSlice(r.transformation,
                                     XmlSlice{output->data() + r.start, static_cast<int>(r.length)});
        }
    }

    void setParser(SAX2XMLReader* reader) { parser = reader; }

private:
    // Turns the parser's offset into a position in the caller's bytes: after a UTF-8 mark, parser
    // offset 10 is byte 13. The cap at length is applied in the wider type, before the value is
    // narrowed to 32 bits.
    std::uint32_t sourceOffset() const {
        const XMLFilePos offset = parser->getSrcOffset() + markLength;
        return static_cast<std::uint32_t>(std::min<XMLFilePos>(offset, length));
    }

    // Throws for the first character that findNonXml10Char reports; a position equal to count
    // means there is none. Item is a callable that says where the text stood and is run only for
    // the message. Without a locator the message has no line and column.
    template <typename Item> void refuseNonXml10Char(const XMLCh* text, XMLSize_t count, Item item) const {
        const std::size_t position = findNonXml10Char(text, count);
        if (position == count) {
            return;
        }
        const std::string where =
            context.locator == nullptr
                ? std::string()
                : " in Zeile " + toString(static_cast<unsigned long long>(context.locator->getLineNumber())) +
                      " Spalte " +
                      toString(static_cast<unsigned long long>(context.locator->getColumnNumber()));
        throw XmlReaderHandlerException("Die XML-Daten enthalten" + where + " " + item() + " das Zeichen " +
                                        codePointName(codePointAt(text, count, position)) +
                                        ", das XML 1.0 nicht erlaubt");
    }

    // Both ends are capped at the document's length, and an end before the start gives an empty
    // slice. That happens for <a/>: both events come in one step, so the content starts at 4 but
    // the end is the step's start, 0.
    XmlSlice slice(std::uint32_t start, std::uint32_t end) const {
        start = std::min(start, length);
        end = std::min(end, length);
        return XmlSlice{data + start, start < end ? static_cast<int>(end - start) : 0};
    }

    // Finds the attribute values in the start tag's bytes, in the order that the parser reports
    // the attributes (document order). An attribute that does not stand in the tag (a default
    // from an internal DTD) ends the search. Returns true when the query became complete.
    bool recordAttributes(const Attributes& attributes, std::uint32_t tagStart, std::uint32_t tagEnd) {
        // In <e a="1" b='2'> the name ends at 2, the first quote is at 5 and its partner at 7,
        // which gives byte 6 as the value "1". The search goes on at 8 and finds the second value
        // at 12.
        std::uint32_t pos = std::min(tagStart, length);
        const std::uint32_t end = std::min(tagEnd, length);
        while (pos < end && data[pos] != '<') {
            ++pos;
        }
        ++pos;
        while (pos < end && !isBlank(data[pos]) && data[pos] != '>') {
            ++pos;
        }
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            while (pos < end && isBlank(data[pos])) {
                ++pos;
            }
            while (pos < end && !isBlank(data[pos]) && data[pos] != '=') {
                ++pos;
            }
            // Passes over the equals sign and any blanks around it. A value may be in either kind
            // of quote.
            while (pos < end && data[pos] != '"' && data[pos] != '\'') {
                ++pos;
            }
            if (pos >= end) {
                return false;
            }
            const char quote = data[pos];
            const std::uint32_t valueStart = ++pos;
            // XML does not allow a value to contain its own delimiter unescaped, so the next quote
            // of the same kind ends it.
            while (pos < end && data[pos] != quote) {
                ++pos;
            }
            if (pos >= end) {
                return false;
            }
            // The attribute is put on the path just for the comparison and taken off again at
            // once. Its index is -1, as attributes are not counted as siblings.
            context.currentPath.push(
                transcodeToString(attributes.getLocalName(i), context.transcoder, Replace), -1,
                XmlPathStepKind::Attribute);
            // An attribute has no element markup of its own. The empty slice keeps the entry's
            // elements in step with its values.
            const bool recorded = record(*root, slice(valueStart, pos), XmlSlice{data, 0});
            context.currentPath.pop();
            if (recorded && stopWhenComplete && isComplete(*root)) {
                stopRequested = true;
                return true;
            }
            ++pos;
        }
        return false;
    }

    // Walks the query tree along the current path: a full match files the value at that node, and
    // a path below the node's pattern is handed on to its children. One value can be filed at
    // several nodes. Returns true when at least one node took it.
    bool record(XmlQueryNode& node, const XmlSlice& value, const XmlSlice& element) {
        bool recorded = false;
        for (const std::unique_ptr<XmlQueryNode>& child : node.children) {
            switch (XmlStepPath::match(child->pattern, context.currentPath)) {
            case XmlPathMatch::Full: {
                if (child->entry == nullptr) {
                    attach(*child);
                }
                XmlResultEntry& entry = *child->entry;
                // Past the limit the value is dropped. Otherwise the three vectors grow together,
                // so the same index finds a value, its namespaces and its element.
                if (belowLimit(entry.values.size(), child->limit)) {
                    entry.namespaces.push_back(context.namespaceLevels.back());
                    entry.values.push_back(value);
                    entry.elements.push_back(element);
                    if (!child->children.empty()) {
                        // Children end before their parent, so a child's match has already made
                        // the row. In <r><a><b>1</b></a><a/></r>, with "b" nested under "r/a", the
                        // first "a" finds its row in place; the second has 2 values but 1 row and
                        // gets an empty one. Row i thus belongs to value i.
                        if (entry.rows.size() < entry.values.size()) {
                            entry.rows.push_back(emptyRow(*child));
                        }
                        // The next match of this node starts a new row.
                        detach(*child);
                    }
                    recorded = true;
                }
                break;
            }
            case XmlPathMatch::Below:
                if (record(*child, value, element)) {
                    recorded = true;
                }
                break;
            case XmlPathMatch::NoMatch:
                break;
            }
        }
        return recorded;
    }

    // The row gets its full size at once, one entry per child of the node, because nodes keep
    // pointers to its entries and index it by position.
    static std::vector<XmlResultEntry> emptyRow(const XmlQueryNode& node) {
        return std::vector<XmlResultEntry>(node.children.size());
    }

    // Clears the pointers of the node and of everything below it. The entries and their values
    // stay in the result; the next match gets a place through attach().
    static void detach(XmlQueryNode& node) {
        node.entry = nullptr;
        for (const std::unique_ptr<XmlQueryNode>& child : node.children) {
            detach(*child);
        }
    }

    // Gives the node an entry: from the nearest ancestor that has one, down to the node, each
    // level in a row of the level above (the first in its last row, the others in new rows).
    static void attach(XmlQueryNode& node) {
        std::vector<XmlQueryNode*> chain;
        XmlQueryNode* upper = &node;
        // Collects the nodes without an entry from the bottom up; the loop below then handles them
        // from the top down.
        while (upper->entry == nullptr) {
            chain.push_back(upper);
            upper = upper->parent;
        }
        bool first = true;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            XmlQueryNode* lower = *it;
            XmlResultEntry& upperEntry = *upper->entry;
            // If "a" has the children "b" and "c", the first "b" attaches both "a" and "b". A
            // later "c" finds "a" attached and shares its last row. After "a" was detached, the
            // next "b" finds the old entry of "a" again, but opens a new row inside it.
            if (!first || upperEntry.rows.empty()) {
                upperEntry.rows.push_back(emptyRow(*upper));
            }
            XmlResultEntry& lowerEntry = upperEntry.rows.back()[lower->position];
            lowerEntry.name = columnName(upperEntry, lower->path);
            lower->entry = &lowerEntry;
            upper = lower;
            first = false;
        }
    }

    // Rows of the same parent entry share one string per column instead of holding a copy each.
    // The linear search is over the distinct column names.
    static std::shared_ptr<const std::string> columnName(XmlResultEntry& entry, const std::string& path) {
        for (const std::shared_ptr<const std::string>& name : entry.columnNames) {
            if (*name == path) {
                return name;
            }
        }
        entry.columnNames.push_back(std::make_shared<const std::string>(path));
        return entry.columnNames.back();
    }

    // Called only when no selection is without a limit. A node without an entry has no place in
    // the current row and counts as not complete, even if earlier rows have values.
    static bool isComplete(const XmlQueryNode& node) {
        for (const std::unique_ptr<XmlQueryNode>& child : node.children) {
            if (!child->pattern.isEmpty() &&
                (child->entry == nullptr || belowLimit(child->entry->values.size(), child->limit))) {
                return false;
            }
            if (!isComplete(*child)) {
                return false;
            }
        }
        return true;
    }

    // Copies forward only. A position at or before copyPosition does nothing, so several
    // transformations that match the same start tag do not copy it twice.
    void copyTo(std::uint32_t position) {
        position = std::min(position, length);
        if (copyPosition < position) {
            output->append(data + copyPosition, position - copyPosition);
            copyPosition = position;
        }
    }

    void endTransformations(const OpenElement& element, std::uint32_t end, std::uint32_t elementEnd,
                            const XMLCh* qname) {
        for (std::size_t i = 0; i < transformationPatterns.size(); ++i) {
            if (!XmlStepPath::matchesFully(transformationPatterns[i], context.currentPath)) {
                continue;
            }
            ITransformationFunction& function = transformations.functionAt(i);
            // The element has content that is not yet written. For <a>old</a> the output ends with
            // <a>, the function gets "old" as it stands in the document, and its result is
            // appended. The original end tag follows with a later copyTo().
            if (copyPosition < end) {
                const std::string replacement =
                    function.transform(std::string(data + copyPosition, end - copyPosition));
                replacements.push_back(Replacement{i, output->size(), replacement.size()});
                *output += replacement;
                copyPosition = end;
                continue;
            }
            // Here there is no content left to hand over, as in <a></a> or <a/>. An empty
            // replacement leaves the element in the form it had.
            const std::string replacement = function.transform(std::string());
            if (replacement.empty()) {
                continue;
            }
            // An empty-element tag was copied as it stands: it becomes a start tag.
            const bool emptyElementTag = element.contentStart == elementEnd;
            // For <a/> the output ends with "/>"; removing the slash gives <a>, and with the
            // replacement "x" and the end tag added below it becomes <a>x</a>.
            if (emptyElementTag && output->size() >= 2 && output->compare(output->size() - 2, 2, "/>") == 0) {
                output->erase(output->size() - 2, 1);
            }
            replacements.push_back(Replacement{i, output->size(), replacement.size()});
            *output += replacement;
            *output += "</" + transcodeToString(qname, context.transcoder, Replace) + ">";
            // An end tag was written here, so the document's own one is skipped. For <a/> the
            // position already stands at the element's end and does not move.
            copyPosition = std::max(copyPosition, std::min(elementEnd, length));
        }
    }

    XmlReaderContext::State& context;
    // Null until setParser(). sourceOffset() uses it without a test, so it must be set before the
    // first event arrives.
    SAX2XMLReader* parser = nullptr;
    // The caller's bytes, not copied. The slices in the result point into them, so they must
    // outlive the result.
    const char* data;
    std::uint32_t length;
    std::uint32_t markLength;
    XmlResultEntry rootEntry;
    std::unique_ptr<XmlQueryNode> root;
    XmlStepPath stopPattern;
    bool stopRequested = false;
    bool stopWhenComplete = true;
    std::uint32_t stepOffset = 0;
    XmlTransformations& transformations;
    std::string* output;
    std::vector<XmlStepPath> transformationPatterns;
    // The first input byte that is neither copied to the output nor replaced. It never moves back.
    std::uint32_t copyPosition;
    std::vector<Replacement> replacements;
};

// Installs the advanced document handlers for one read and removes them on every path.
class AdvancedHandlers {
public:
    // The parser in a kept context outlives the handlers of this read, so it must not be left with
    // pointers to them. When a read throws, the destructor runs before the catch clause, while
    // both handlers, declared outside the try block, still exist.
    AdvancedHandlers(SAX2XMLReader& parser, XMLDocumentHandler* first, XMLDocumentHandler* second)
        : parser(parser), first(first), second(second) {
        parser.installAdvDocHandler(first);
        parser.installAdvDocHandler(second);
    }
    ~AdvancedHandlers() {
        parser.removeAdvDocHandler(second);
        parser.removeAdvDocHandler(first);
        parser.setContentHandler(nullptr);
        parser.setErrorHandler(nullptr);
    }
    AdvancedHandlers(const AdvancedHandlers&) = delete;
    AdvancedHandlers& operator=(const AdvancedHandlers&) = delete;

private:
    SAX2XMLReader& parser;
    XMLDocumentHandler* first;
    XMLDocumentHandler* second;
};

std::unique_ptr<SAX2XMLReader, ParserDeleter> createParser() {
    std::unique_ptr<SAX2XMLReader, ParserDeleter> parser(
        XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager, nullptr));
    // Without this feature getSrcOffset() gives no usable positions, and every slice depends on
    // them.
    parser->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // Makes the parser report xmlns declarations as attributes too. recordAttributes walks the tag
    // and the attribute list side by side, so a declaration missing from the list would shift the
    // values after it.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    applySafeSaxFeatures(*parser);
    return parser;
}

// Stands in for null or empty input, so that the parser gets a valid pointer with size 0 and
// reports the empty document itself.
const XMLByte emptyDocument[1] = {0};

} // namespace

void readXml(XmlResultSet& result, const char* data, int length, const XmlPath& query,
             const std::string& stopPath, XmlReaderContext* context, const std::string& encoding) {
    XmlTransformations none;
    readXmlDocument(result, data, length, query, stopPath, context, encoding, none, nullptr);
}

void readXmlDocument(XmlResultSet& result, const char* data, int length, const XmlPath& query,
                     const std::string& stopPath, XmlReaderContext* context, const std::string& encoding,
                     XmlTransformations& transformations, std::string* output) {
    std::unique_ptr<XmlReaderContext> temporary;
    // For a single read the context lives until this function returns. The result stays usable, as
    // its slices point to the caller's bytes and not into the context.
    if (context == nullptr) {
        temporary = std::make_unique<XmlReaderContext>();
        context = temporary.get();
    }
    XmlReaderContext::State& state = context->state();
    // The stored failure is returned before the parser is touched. Selections found before the
    // failure are not repeated.
    if (state.failed) {
        result = XmlResultSet(state.failedCode, state.failedMessage, state.encodingDeclared);
        return;
    }
    // Null data and a zero or negative length are all read as an empty document.
    const std::uint32_t size = data != nullptr && length > 0 ? static_cast<std::uint32_t>(length) : 0;
    const char* bytes = size > 0 ? data : reinterpret_cast<const char*>(emptyDocument);

    // Reading the query's paths may throw for a malformed index; that is the caller's error and
    // leaves the call before anything is parsed.
    XmlReaderHandler handler(state, bytes, size, query, stopPath, transformations, output);

    XmlEncodingHandler encodingHandler(encoding, state.transcoder);
    bool newDocument = false;
    auto fail = [&](int code, const std::string& message) {
        state.failed = true;
        state.failedCode = code;
        state.failedMessage = message;
    };
    // Before the state has been filled, that is for a fault during the first read, the encoding
    // handler has the answer; for a continued read the state has it.
    auto declared = [&]() {
        return newDocument ? encodingHandler.isEncodingDeclared() : state.encodingDeclared;
    };
    try {
        if (!state.parser) {
            state.parser = createParser();
            newDocument = true;
        }
        SAX2XMLReader& parser = *state.parser;
        handler.setParser(&parser);
        // The last argument leaves the ownership of the bytes with the caller.
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes), size, "XML Document", false);
        if (!encoding.empty()) {
            source.setEncoding(transcodeFromString(encoding, state.transcoder).get());
        }
        if (output != nullptr) {
            // Room for the whole document, so the output is moved only when the replacements make
            // it longer.
            output->reserve(output->size() + size);
        }
        parser.setContentHandler(&handler);
        parser.setErrorHandler(&handler);
        AdvancedHandlers installed(parser, &encodingHandler, &handler);
        handler.setStepOffset(state.offset);

        bool more;
        if (newDocument) {
            // Scans the prolog, before any element, so the encoding is known here and can be
            // stored for this read and later ones.
            more = parser.parseFirst(source, state.scanToken);
            state.detectedEncoding = encodingHandler.getDetectedEncoding();
            state.encodingDeclared = encodingHandler.isEncodingDeclared();
        } else {
            more = state.moreToParse;
        }
        while (more) {
            // The offset has to be taken before parseNext, as the handler needs it as the start of
            // the tag that the step reports. A stop is acted on after the step is finished, which
            // leaves the parser and the stacks in agreement for the next read.
            handler.beginStep();
            state.offset = handler.getStepOffset();
            more = parser.parseNext(state.scanToken);
            if (handler.isStopRequested()) {
                break;
            }
        }
        // Runs after an early stop as well; what has not been copied by then is added unchanged.
        if (output != nullptr) {
            handler.finishOutput();
        }
        state.moreToParse = more;
        result = XmlResultSet(handler.selections(), state.detectedEncoding, state.encodingDeclared);
    } catch (const OutOfMemoryException&) {
        // Lack of memory is the one parser failure that is thrown on instead of becoming a result.
        // The context is marked as failed first, and the result is left as it was.
        fail(2, "Fehler beim Einlesen der XML-Daten: kein Speicher");
        throw std::bad_alloc();
    } catch (const XMLException& e) {
        const std::string message =
            "Fehler beim Einlesen der XML-Daten. Code: " + toString(static_cast<int>(e.getCode())) +
            " Nachricht: \"" + transcodeToString(e.getMessage(), state.transcoder, Replace) + "\"";
        fail(2, message);
        result = XmlResultSet(2, message, declared());
    } catch (const SAXParseException& e) {
        // A refusal of the safety switches (an entity declaration) comes without a position.
        std::size_t line = e.getLineNumber();
        std::size_t column = e.getColumnNumber();
        std::string text = transcodeToString(e.getMessage(), state.transcoder, Replace);
        // A NUL byte or a byte that is not UTF-8 is named where it stands, not where the parser's
        // transcoder stood (see ByteFault); the parser's message, which may quote the byte, goes.
        const std::string_view document(bytes, size);
        // The fault found in the bytes replaces line, column and text only if it explains the
        // parser's stop at faultOffset. Otherwise the parser's own account stands.
        if (const auto fault = findByteFault(document);
            fault && isCauseOfParserFault(*fault, document, state.faultOffset)) {
            line = fault->line;
            column = fault->column;
            text = describe(*fault);
        }
        for (char& c : text) {
            // Control characters become "?" so that the message stays on one line. The cast
            // matters where char is signed: bytes from 0x80 up would be negative there and be
            // replaced as well.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        const std::string position = line == 0
                                         ? std::string()
                                         : " in Zeile " + toString(static_cast<unsigned long long>(line)) +
                                               " Spalte " + toString(static_cast<unsigned long long>(column));
        const std::string message =
            "Fehler beim Einlesen der XML-Daten" + position + ". Nachricht: \"" + text + "\"";
        fail(3, message);
        // A parse fault keeps the values found before it, unlike the other error codes, so a
        // caller may have both an error and values.
        result = XmlResultSet(3, message, handler.selections(), state.detectedEncoding, declared());
    } catch (const WrongEncodingException& e) {
        fail(1, e.what());
        result = XmlResultSet(1, e.what(), declared());
    } catch (const XmlReaderHandlerException& e) {
        fail(4, e.what());
        result = XmlResultSet(4, e.what(), declared());
    }
}

std::string readXmlValue(const std::string& document, const std::string& path) {
    return readXmlValue(document.data(), static_cast<int>(document.size()), path);
}

namespace {

// The limit of 1 ends the parse at the first match, so a fault further on in the document is not
// noticed. An error counts only if no value was found.
XmlResultSet readFirstValue(const char* data, int length, const std::string& path) {
    XmlQuery query;
    query.addQuery(XmlPath(path, 1));
    XmlResultSet result;
    readXml(result, data, length, query, std::string(), nullptr, std::string());
    if (result.hasError() && !result.hasValue(0)) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path +
                                 "): " + result.getErrorMessage());
    }
    return result;
}

} // namespace

std::string readXmlValue(const char* data, int length, const std::string& path) {
    const XmlResultSet result = readFirstValue(data, length, path);
    try {
        // Decoding happens here, after the parse, and can fail on its own; that failure is
        // rethrown with the path added.
        return result.getValue(0);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + e.what());
    }
}

std::string readXmlRawValue(const std::string& document, const std::string& path) {
    return readXmlRawValue(document.data(), static_cast<int>(document.size()), path);
}

std::string readXmlRawValue(const char* data, int length, const std::string& path) {
    const XmlResultSet result = readFirstValue(data, length, path);
    const char* value = nullptr;
    int valueLength = 0;
    if (!result.getRawValue(0, value, valueLength)) {
        return std::string();
    }
    // Copies the bytes, because the raw value points into the caller's document.
    return std::string(value, static_cast<std::size_t>(valueLength));
}

void transformXml(std::string& output, const std::string& document, const std::string& path,
                  const std::string& replacement) {
    transformXml(output, document.data(), static_cast<int>(document.size()), path, replacement);
}

void transformXml(std::string& output, const char* data, int length, const std::string& path,
                  const std::string& replacement) {
    XmlTransformations transformations;
    transformations.addStatic(path, replacement);
    // The output is emptied before the document is read, so data must not point into the output
    // string itself.
    output.clear();
    XmlResultSet result;
    // The empty query records nothing and thus never asks for a stop, so the parse runs through to
    // the end and meets every matching element.
    readXmlDocument(result, data, length, XmlQuery(), std::string(), nullptr, std::string(), transformations,
                    &output);
    // On failure the output may already hold the part written before the fault, so it must not be
    // used after the exception.
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.getErrorMessage());
    }
}

} // namespace tarq::util::xml
