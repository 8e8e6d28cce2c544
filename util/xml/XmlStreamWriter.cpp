#include "util/xml/XmlStreamWriter.h"

#include "util/StringUtil.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarq::util::xml {
namespace {

// The bytes that end a plain stretch of text content or of an attribute value: the characters
// that are replaced, and those that may begin a character XML 1.0 does not allow (a control
// character, the lead byte 0xED of an encoded surrogate, the lead byte 0xEF of U+FFFE and U+FFFF),
// which are refused. A carriage return is written as a reference so that a parser reads it back
// instead of normalising it away; in attribute values the same holds for tab and line feed, which
// a parser would turn into blanks. So every control character stops an attribute value, and every
// one but tab and line feed stops a text.
struct Specials {
    bool stops[256] = {};
    // The stops above the control characters, compared one by one.
    char characters[8] = {};
    // Each of them repeated in all eight bytes of a word.
    std::uint64_t repeated[8] = {};
    std::size_t count = 0;
    // Whether tab and line feed stop too.
    bool allControls = false;
};

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char SURROGATE_LEAD = 0xED;
constexpr unsigned char NONCHARACTER_LEAD = 0xEF;

constexpr Specials specialsOf(std::string_view characters, bool allControls) {
    Specials specials;
    specials.allControls = allControls;
    for (unsigned c = 0; c < FIRST_PRINTABLE; ++c) {
        specials.stops[c] = allControls || (c != '\t' && c != '\n');
    }
    for (const char c : characters) {
        specials.stops[static_cast<unsigned char>(c)] = true;
        specials.characters[specials.count] = c;
        specials.repeated[specials.count++] = ONES * static_cast<unsigned char>(c);
    }
    return specials;
}

// Whether one of the eight bytes of the word may stop the stretch: a byte of word ^ repeated is
// zero exactly where the word holds that character, and a byte below 0x20 sets the high bit of
// (word - 0x20 in every byte) & ~word for some byte when there is one. A tab or line feed of a
// text also answers true; the byte-wise search behind it decides.
template <const Specials& specials> bool holdsSpecial(std::uint64_t word) {
    std::uint64_t found = (word - ONES * FIRST_PRINTABLE) & ~word & HIGH_BITS;
    for (std::size_t i = 0; i < specials.count; ++i) {
        const std::uint64_t difference = word ^ specials.repeated[i];
        found |= (difference - ONES) & ~difference & HIGH_BITS;
    }
    return found != 0;
}

constexpr Specials TEXT_SPECIALS = specialsOf("&<>\xED\xEF", false);
constexpr Specials ATTRIBUTE_SPECIALS = specialsOf("&<>\"\xED\xEF", true);

#if defined(__SSE2__)
// One bit for each of the sixteen bytes at text that stops a plain stretch.
template <const Specials& specials> unsigned int specialsIn16(const char* text) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    // The bytes up to 0x1F: those equal to their minimum with 0x1F.
    __m128i found = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(FIRST_PRINTABLE - 1)), block);
    if (!specials.allControls) {
        found = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t')),
                                              _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))),
                                 found);
    }
    for (std::size_t i = 0; i < specials.count; ++i) {
        found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(specials.characters[i])));
    }
    return static_cast<unsigned int>(_mm_movemask_epi8(found));
}
#endif

// The length of the stretch from text on that holds no stop: sixteen characters at a time where
// the processor compares them at once, else eight at a time, then one by one.
template <const Specials& specials> std::size_t plainStretch(const char* text, std::size_t length) {
    std::size_t pos = 0;
#if defined(__SSE2__)
    while (length - pos >= 16) {
        const unsigned int mask = specialsIn16<specials>(text + pos);
        if (mask != 0) {
            return pos + static_cast<std::size_t>(__builtin_ctz(mask));
        }
        pos += 16;
    }
#endif
    while (length - pos >= sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text + pos, sizeof word);
        if (holdsSpecial<specials>(word)) {
            break;
        }
        pos += sizeof word;
    }
    while (pos < length && !specials.stops[static_cast<unsigned char>(text[pos])]) {
        ++pos;
    }
    return pos;
}

// The character XML 1.0 does not allow that begins at the stop text[pos] (a control character,
// an encoded surrogate, U+FFFE or U+FFFF), or 0 when the stop begins an allowed one. A byte
// sequence that is not UTF-8 is passed as it is, as every byte was before.
char32_t refusedAt(const char* text, std::size_t length, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return i < length ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(pos);
    if (lead < FIRST_PRINTABLE) {
        return lead == '\t' || lead == '\n' || lead == '\r' ? 0 : lead;
    }
    const unsigned second = byte(pos + 1);
    const unsigned third = byte(pos + 2);
    if ((third & 0xC0) != 0x80) {
        return 0;
    }
    const char32_t c = ((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F);
    if (lead == SURROGATE_LEAD && second >= 0xA0 && second <= 0xBF) {
        return c;
    }
    if (lead == NONCHARACTER_LEAD && second == 0xBF && (third == 0xBE || third == 0xBF)) {
        return c;
    }
    return 0;
}

// CR LF and the tabs of a line start, the shallow ones written as one word.
constexpr char LINE_START[8] = {'\r', '\n', '\t', '\t', '\t', '\t', '\t', '\t'};

// Writes the line start for the depth at out and answers where it ends; the buffer must have
// room for a whole LINE_START there, whose bytes behind the line start are left to be
// overwritten.
char* appendLineStart(char* out, std::size_t depth) {
    if (depth <= sizeof LINE_START - 2) {
        std::memcpy(out, LINE_START, sizeof LINE_START);
    } else {
        std::memcpy(out, LINE_START, 2);
        std::memset(out + 2, '\t', depth);
    }
    return out + 2 + depth;
}

const char* replacementOf(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

// The text with every special character replaced. A character that XML 1.0 does not allow
// throws: the output is cut back to undoTo and nothing of the text stays.
template <const Specials& specials>
void appendEscaped(std::string& out, const char* text, std::size_t length, std::size_t undoTo) {
    std::size_t start = 0;
    while (start < length) {
        const std::size_t special = start + plainStretch<specials>(text + start, length - start);
        out.append(text + start, special - start);
        if (special == length) {
            break;
        }
        if (const char* replacement = replacementOf(text[special])) {
            out.append(replacement);
        } else if (const char32_t refused = refusedAt(text, length, special);
                   refused != 0 || text[special] == 0) {
            out.resize(undoTo);
            throw XmlStreamWriterException(XmlStreamWriterException::invalidCharacter(refused));
        } else {
            out.push_back(text[special]);
        }
        start = special + 1;
    }
}

// Whether the text copied to [start, end) holds no stop. The SSE2 form checks sixteen bytes at a
// time and fills the block behind the copy with blanks (which stop nothing): the caller keeps
// sixteen bytes of room behind end.
bool copyIsPlain(const char* start, char* end) {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end), _mm_set1_epi8(' '));
    for (const char* block = start; block < end; block += 16) {
        if (specialsIn16<TEXT_SPECIALS>(block) != 0)
            return false;
    }
    return true;
#else
    const auto length = static_cast<std::size_t>(end - start);
    return plainStretch<TEXT_SPECIALS>(start, length) == length;
#endif
}

// Copies the text to out and answers where the copy ends.
char* copyTo(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A comment may hold neither "--" nor end with "-": a blank goes between two hyphens and after
// a final one.
std::string commentText(const std::string& text) {
    if (text.find('-') == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '-' && !result.empty() && result.back() == '-')
            result.push_back(' ');
        result.push_back(c);
    }
    if (result.back() == '-')
        result.push_back(' ');
    return result;
}

} // namespace

XmlStreamWriter::XmlStreamWriter(std::string* target, const std::string& encoding, bool indent)
    : encoding(encoding), target(target), indent(indent) {
    if (target == nullptr)
        throw std::invalid_argument("XmlStreamWriter: no target string");
}

void XmlStreamWriter::setDefaultNamespace(const std::string& uri) {
    defaultNamespace = uri;
}

void XmlStreamWriter::setDefaultNamespaceWritten(bool written) {
    defaultNamespaceWritten = written;
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& uri) {
    prefixes[uri] = prefix;
}

std::string XmlStreamWriter::getPrefix(const std::string& uri) const {
    const auto it = prefixes.find(uri);
    return it == prefixes.end() ? std::string() : it->second;
}

void XmlStreamWriter::append(const char* text, std::size_t length) {
    target->append(text, length);
    anythingWritten = true;
}

void XmlStreamWriter::appendTag(bool newLine, TagKind kind, std::string_view name, bool complete) {
    const bool lineBreak = newLine && indent && anythingWritten;
    const std::size_t depth = lineBreak ? openStarts.size() : 0;
    char tag[128];
    if ((lineBreak ? 2 + depth : 0) + 3 + name.size() + sizeof LINE_START > sizeof tag) {
        if (lineBreak)
            lineStart();
        append(kind == TagKind::End ? "</" : "<", kind == TagKind::End ? 2 : 1);
        append(name.data(), name.size());
        if (complete)
            append(">", 1);
        return;
    }
    char* end = tag;
    if (lineBreak)
        end = appendLineStart(end, depth);
    *end++ = '<';
    if (kind == TagKind::End)
        *end++ = '/';
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    if (complete)
        *end++ = '>';
    append(tag, static_cast<std::size_t>(end - tag));
}

bool XmlStreamWriter::appendPlainTextElement(std::string_view name, std::string_view text) {
    const std::size_t closing = pendingTag == PendingTag::StartTag          ? 1
                                : pendingTag == PendingTag::EmptyElementTag ? 2
                                                                            : 0;
    // A pending tag was appended before, so closing it leaves the line break as it is.
    const bool lineBreak = indent && anythingWritten;
    const std::size_t depth = lineBreak ? openStarts.size() : 0;
    // Room behind the element for the whole words that the line start and the text check write
    // and read beyond their bytes.
    constexpr std::size_t SLACK = 16;
    char element[512];
    if (closing + (lineBreak ? 2 + depth : 0) + 2 * name.size() + text.size() + 5 + SLACK > sizeof element)
        return false;
    char* end = element;
    if (closing == 2)
        *end++ = '/';
    if (closing != 0)
        *end++ = '>';
    if (lineBreak)
        end = appendLineStart(end, depth);
    *end++ = '<';
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    *end++ = '>';
    char* const textStart = end;
    std::memcpy(end, text.data(), text.size());
    end += text.size();
    if (!copyIsPlain(textStart, end))
        return false;
    *end++ = '<';
    *end++ = '/';
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    *end++ = '>';
    pendingTag = PendingTag::None;
    append(element, static_cast<std::size_t>(end - element));
    return true;
}

void XmlStreamWriter::closeOpenTag() {
    if (pendingTag == PendingTag::StartTag)
        append(">", 1);
    else if (pendingTag == PendingTag::EmptyElementTag)
        append("/>", 2);
    pendingTag = PendingTag::None;
}

void XmlStreamWriter::lineStart() {
    if (!indent || !anythingWritten)
        return;
    append("\r\n", 2);
    target->append(openStarts.size(), '\t');
}

void XmlStreamWriter::declareDefaultNamespaceIfDue() {
    if (defaultNamespaceWritten)
        return;
    if (!defaultNamespace.empty())
        writeAttributeNamed("xmlns", defaultNamespace);
    defaultNamespaceWritten = true;
}

void XmlStreamWriter::requireOpenTag() const {
    if (pendingTag == PendingTag::None)
        throw XmlStreamWriterException(XmlStreamWriterException::NO_OPEN_TAG);
}

std::string XmlStreamWriter::resolvePrefix(const std::string& namespaceUri) const {
    if (namespaceUri == defaultNamespace)
        return std::string();
    const std::string prefix = getPrefix(namespaceUri);
    if (prefix.empty())
        throw XmlStreamWriterException(XmlStreamWriterException::NAMESPACE_NOT_FOUND);
    return prefix;
}

void XmlStreamWriter::writeStartDocument() {
    writeStartDocument("1.0");
}

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    closePendingTag();
    appendTag(true, TagKind::Start, name, false);
    pendingTag = PendingTag::StartTag;
    openStarts.push_back(openNames.size());
    openNames.append(name);
    declareDefaultNamespaceIfDue();
    childElementWritten = false;
}

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& name) {
    const std::string prefix = resolvePrefix(namespaceUri);
    if (prefix.empty())
        writeStartElement(name);
    else
        writeStartElement(prefix, name, namespaceUri);
}

void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& name,
                                        const std::string& /*namespaceUri*/) {
    writeStartElement(prefix + ":" + name);
}

void XmlStreamWriter::writeEmptyElementNamed(const std::string& qualifiedName) {
    closePendingTag();
    appendTag(true, TagKind::Start, qualifiedName, false);
    // The tag is open for the namespace declaration as for any attribute.
    pendingTag = PendingTag::EmptyElementTag;
    declareDefaultNamespaceIfDue();
    childElementWritten = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    writeEmptyElementNamed(name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& name) {
    closePendingTag();
    const std::string prefix = resolvePrefix(namespaceUri);
    writeEmptyElementNamed(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string& /*namespaceUri*/,
                                        const std::string& name) {
    writeEmptyElementNamed(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::writeAttributeNamed(const std::string& qualifiedName, const std::string& value) {
    requireOpenTag();
    const std::size_t before = target->size();
    append(" ", 1);
    append(qualifiedName);
    append("=\"", 2);
    appendEscaped<ATTRIBUTE_SPECIALS>(*target, value.data(), value.size(), before);
    append("\"", 1);
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    writeAttributeNamed(name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& name,
                                     const std::string& value) {
    requireOpenTag();
    const std::string prefix = resolvePrefix(namespaceUri);
    writeAttributeNamed(prefix.empty() ? name : prefix + ":" + name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string& /*namespaceUri*/,
                                     const std::string& name, const std::string& value) {
    writeAttributeNamed(prefix + ":" + name, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) {
    writeAttributeNamed("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttributeNamed("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* text, std::size_t length) {
    closePendingTag();
    if (text == nullptr || length == 0)
        return;
    appendEscaped<TEXT_SPECIALS>(*target, text, length, target->size());
    anythingWritten = true;
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    if (defaultNamespaceWritten && appendPlainTextElement(name, text)) {
        childElementWritten = true;
        return;
    }
    // What writeStartElement, writeCharacters and writeEndElement write, without keeping the
    // name among the open elements in between.
    closePendingTag();
    if (defaultNamespaceWritten) {
        appendTag(true, TagKind::Start, name, true);
    } else {
        appendTag(true, TagKind::Start, name, false);
        pendingTag = PendingTag::StartTag;
        declareDefaultNamespaceIfDue();
        closePendingTag();
    }
    appendEscaped<TEXT_SPECIALS>(*target, text.data(), text.size(), target->size());
    appendTag(false, TagKind::End, name, true);
    childElementWritten = true;
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri, const std::string& name,
                                       const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, name);
        return;
    }
    writeStartElement(namespaceUri, name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& name, const std::string& text) {
    if (!text.empty())
        writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                                 const std::string& text) {
    if (!text.empty())
        writeTextElement(namespaceUri, name, text);
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openStarts.empty())
        throw XmlStreamWriterException(XmlStreamWriterException::NO_OPEN_ELEMENT);
    const std::size_t start = openStarts.back();
    openStarts.pop_back();
    appendTag(childElementWritten, TagKind::End, std::string_view(openNames).substr(start), true);
    openNames.resize(start);
    childElementWritten = true;
}

void XmlStreamWriter::writeElementOfTextElements(std::string_view name, const TextChild* children,
                                                 std::size_t count) {
    // The element's start tag declares no namespace and every child is a text element (an
    // empty text gives an empty element) whose text needs no replacement: else, and when a
    // text turns out to need one, the element is written piece by piece.
    bool atOnce = defaultNamespaceWritten && count != 0;
    for (std::size_t i = 0; atOnce && i < count; ++i)
        atOnce = !children[i].text.empty();
    if (atOnce && appendElementOfPlainTextElements(name, children, count))
        return;
    writeStartElement(std::string(name));
    for (std::size_t i = 0; i < count; ++i)
        writeTextElement(std::string(children[i].name), std::string(children[i].text));
    writeEndElement();
}

bool XmlStreamWriter::appendElementOfPlainTextElements(std::string_view name, const TextChild* children,
                                                       std::size_t count) {
    // The bytes of the pieces as writeStartElement, writeTextElement and writeEndElement write
    // them: the element's line start when anything precedes it, the children's and the end
    // tag's always, since the element's start tag precedes them.
    const std::size_t depth = openStarts.size();
    const bool elementLine = indent && anythingWritten;
    std::size_t total =
        pendingTagLength() + (elementLine ? 2 + depth : 0) + 2 * name.size() + 5 + (indent ? 2 + depth : 0);
    for (std::size_t i = 0; i < count; ++i)
        total += (indent ? 3 + depth : 0) + 2 * children[i].name.size() + 5 + children[i].text.size();
    // Room behind the element for the whole words that the line start and the text check write
    // and read beyond their bytes.
    constexpr std::size_t SLACK = 16;
    const std::size_t start = target->size();
    target->resize(start + total + SLACK);
    char* const begin = target->data() + start;
    char* out = begin;
    if (pendingTag == PendingTag::EmptyElementTag)
        *out++ = '/';
    if (pendingTag != PendingTag::None)
        *out++ = '>';
    if (elementLine)
        out = appendLineStart(out, depth);
    *out++ = '<';
    out = copyTo(out, name);
    *out++ = '>';
    for (std::size_t i = 0; i < count; ++i) {
        const TextChild& child = children[i];
        if (indent)
            out = appendLineStart(out, depth + 1);
        *out++ = '<';
        out = copyTo(out, child.name);
        *out++ = '>';
        char* const textStart = out;
        out = copyTo(out, child.text);
        // The copy is checked where it stands (as in appendPlainTextElement); a text that needs
        // a replacement takes back all that was appended.
        if (!copyIsPlain(textStart, out)) {
            target->resize(start);
            return false;
        }
        *out++ = '<';
        *out++ = '/';
        out = copyTo(out, child.name);
        *out++ = '>';
    }
    if (indent)
        out = appendLineStart(out, depth);
    *out++ = '<';
    *out++ = '/';
    out = copyTo(out, name);
    *out++ = '>';
    target->resize(start + static_cast<std::size_t>(out - begin));
    pendingTag = PendingTag::None;
    anythingWritten = true;
    childElementWritten = true;
    return true;
}

void XmlStreamWriter::writeEndDocument() {
    closePendingTag();
    while (!openStarts.empty())
        writeEndElement();
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    append("<!--", 4);
    append(commentText(text));
    append("-->", 3);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& piTarget) {
    closePendingTag();
    lineStart();
    append("<?", 2);
    append(piTarget);
    append("?>", 2);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& piTarget, const std::string& data) {
    closePendingTag();
    lineStart();
    append("<?", 2);
    append(piTarget);
    append(" ", 1);
    append(replaceAll(data, "?>", "?&gt;"));
    append("?>", 2);
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closePendingTag();
    append("<![CDATA[", 9);
    // Each "]]>" ends one section after its "]]" and opens the next before its ">". A carriage
    // return, which a parser would normalise inside the section, stands between two sections as
    // a reference.
    std::size_t start = 0;
    std::size_t pos = text.find_first_of("]\r");
    while (pos != std::string::npos) {
        if (text[pos] == '\r') {
            append(text.data() + start, pos - start);
            append("]]>&#13;<![CDATA[", 17);
            start = pos + 1;
            pos = text.find_first_of("]\r", start);
        } else if (text.compare(pos, 3, "]]>") == 0) {
            append(text.data() + start, pos + 2 - start);
            append("]]><![CDATA[", 12);
            start = pos + 2;
            pos = text.find_first_of("]\r", start);
        } else {
            pos = text.find_first_of("]\r", pos + 1);
        }
    }
    append(text.data() + start, text.size() - start);
    append("]]>", 3);
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closePendingTag();
    append("<!DOCTYPE ", 10);
    append(text);
    append(">", 1);
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    closePendingTag();
    append(text);
}

} // namespace tarq::util::xml
