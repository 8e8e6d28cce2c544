/*
 * Looks up the entries of a result by number or by name and hands out their values as slices of
 * the caller's text or as decoded strings. Each name overload turns the name into a number through
 * indexOf and calls the number overload; an unknown name travels on as -1, which entryAt answers
 * with null like any other number out of range. Decoded values come from decodeEntityReferences,
 * which works on the bytes alone and does not use the transcoder. The transcoder is only kept for
 * callers and passed on to the result sets made for rows.
 */
#include "util/xml/XmlResultSet.h"

#include <cstdint>

#include <xercesc/util/PlatformUtils.hpp>

#include "util/Convert.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

namespace {

// Bytes outside A to Z, among them those of multi-byte UTF-8 characters, come back unchanged,
// independent of the locale.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the bytes at pos spell the expected text (ASCII, case ignored) inside the slice.
bool matchesIgnoreCase(const char* data, std::size_t length, std::size_t pos, const char* expected) {
    // Only the data is lowered, so the expected text must be given in lower case. A slice that
    // ends before the expected text does counts as a mismatch.
    for (std::size_t k = 0; expected[k] != 0; ++k) {
        if (pos + k >= length || lowerAscii(data[pos + k]) != expected[k]) {
            return false;
        }
    }
    return true;
}

// Appends the code as UTF-8 in one to four bytes, six bits to each continuation byte. For example
// 0x20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC. The
// last branch relies on the caller to keep the code at or below maxCodePoint.
void appendCodePoint(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

constexpr std::int32_t maxCodePoint = 0x10FFFF;

} // namespace

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(int errorCode, const std::string& errorMessage, bool encodingDeclared)
    : errorMessage(errorMessage), errorCode(errorCode), encodingDeclared(encodingDeclared) {}

XmlResultSet::XmlResultSet(const std::vector<XmlResultEntry>& entries, const std::string& encoding,
                           bool encodingDeclared)
    : entries(entries), encodingDeclared(encodingDeclared) {
    // The entries stay readable even when this fails; only the code and the message tell of it.
    makeTranscoder(encoding);
    if (!transcoder) {
        errorCode = 1;
        errorMessage = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(int errorCode, const std::string& errorMessage,
                           const std::vector<XmlResultEntry>& entries, const std::string& encoding,
                           bool encodingDeclared)
    : entries(entries), errorMessage(errorMessage), errorCode(errorCode), encodingDeclared(encodingDeclared) {
    // A failure here leaves the given code and message as they are, so the original error is not
    // overwritten; getTranscoder then holds null.
    makeTranscoder(encoding);
}

// Used for rows: it shares the parent's transcoder instead of making one per row. The error code
// stays 0, whatever the parent's code is.
XmlResultSet::XmlResultSet(const std::vector<XmlResultEntry>& rowEntries, const SharedTranscoder& transcoder,
                           bool encodingDeclared)
    : entries(rowEntries), transcoder(transcoder), encodingDeclared(encodingDeclared) {}

void XmlResultSet::makeTranscoder(const std::string& encoding) {
    XMLTransService::Codes result = XMLTransService::Ok;
    // Xerces-C must be initialised before this, because fgTransService is set up by
    // XMLPlatformUtils::Initialize. The status in result is not read; a null transcoder is the
    // sign of failure.
    transcoder = SharedTranscoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        encoding.c_str(), result, 128, XMLPlatformUtils::fgMemoryManager));
}

// The single bounds check behind the number overloads. The pointer refers into entries, so it is
// valid only as long as this result set and its list are.
const XmlResultEntry* XmlResultSet::entryAt(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) {
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(number)];
}

int XmlResultSet::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries of nodes that never matched have a null name and are skipped, so they can be
        // reached by number only.
        if (entries[i].name && *entries[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool XmlResultSet::hasValue(int number) const {
    return valueCount(number) > 0;
}

bool XmlResultSet::hasValue(const std::string& name) const {
    return hasValue(indexOf(name));
}

int XmlResultSet::valueCount(int number) const {
    const XmlResultEntry* entry = entryAt(number);
    return entry == nullptr ? 0 : static_cast<int>(entry->values.size());
}

int XmlResultSet::valueCount(const std::string& name) const {
    return valueCount(indexOf(name));
}

std::string XmlResultSet::getValue(int number) const {
    const XmlResultEntry* entry = entryAt(number);
    if (entry == nullptr || entry->values.empty()) {
        return std::string();
    }
    try {
        // An invalid reference usually yields an empty text, which looks the same as a missing
        // value here; hasValue tells the two apart. Only a reference without digits throws.
        return decodeEntityReferences(entry->values.front());
    } catch (ParseException& e) {
        // The exception is caught by reference and rethrown with a bare throw, so the path set
        // here reaches the caller.
        e.path = entry->name ? *entry->name : std::string();
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& name) const {
    try {
        return getValue(indexOf(name));
    } catch (ParseException& e) {
        e.path = name;
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(int number) const {
    std::vector<std::string> values;
    if (const XmlResultEntry* entry = entryAt(number)) {
        values.reserve(entry->values.size());
        for (const XmlSlice& slice : entry->values) {
            // An invalid reference leaves an empty text in its place, so the positions still agree
            // with those of getRawValues. A ParseException passes through with its path empty and
            // drops the values decoded so far.
            values.push_back(decodeEntityReferences(slice));
        }
    }
    return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& name) const {
    return getValues(indexOf(name));
}

bool XmlResultSet::getRawValue(int number, const char*& data, int& length) const {
    const XmlResultEntry* entry = entryAt(number);
    if (entry == nullptr || entry->values.empty()) {
        // On false, data and length keep whatever the caller had in them.
        return false;
    }
    data = entry->values.front().data;
    length = entry->values.front().length;
    return true;
}

bool XmlResultSet::getRawValue(const std::string& name, const char*& data, int& length) const {
    return getRawValue(indexOf(name), data, length);
}

std::vector<XmlSlice> XmlResultSet::getRawValues(int number) const {
    const XmlResultEntry* entry = entryAt(number);
    // Copies the slices, not the bytes: they still point into the caller's document text.
    return entry == nullptr ? std::vector<XmlSlice>() : entry->values;
}

std::vector<XmlSlice> XmlResultSet::getRawValues(const std::string& name) const {
    return getRawValues(indexOf(name));
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaces(int number) const {
    const XmlResultEntry* entry = entryAt(number);
    return entry == nullptr ? std::vector<XmlNamespaceMap>() : entry->namespaces;
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaces(const std::string& name) const {
    return getNamespaces(indexOf(name));
}

std::vector<XmlResultSet> XmlResultSet::getRows(int number) const {
    std::vector<XmlResultSet> rows;
    if (const XmlResultEntry* entry = entryAt(number)) {
        rows.reserve(entry->rows.size());
        for (const std::vector<XmlResultEntry>& row : entry->rows) {
            // Each row set gets its own copy of the row's entries, so it can outlive this result
            // set, though not the document text.
            rows.push_back(XmlResultSet(row, transcoder, encodingDeclared));
        }
    }
    return rows;
}

std::vector<XmlResultSet> XmlResultSet::getRows(const std::string& name) const {
    return getRows(indexOf(name));
}

XmlResultSet XmlResultSet::getFirstRow(int number) const {
    const XmlResultEntry* entry = entryAt(number);
    if (entry == nullptr || entry->rows.empty()) {
        // This result has no entries and a null transcoder, so callers should look at hasError
        // before using it.
        return XmlResultSet(5, "No results", encodingDeclared);
    }
    return XmlResultSet(entry->rows.front(), transcoder, encodingDeclared);
}

XmlResultSet XmlResultSet::getFirstRow(const std::string& name) const {
    return getFirstRow(indexOf(name));
}

bool XmlResultSet::getRawElement(int number, int n, const char*& data, int& length) const {
    const XmlResultEntry* entry = entryAt(number);
    // The values must not be empty either, although n is checked against elements.
    if (entry == nullptr || entry->values.empty() || n < 0 ||
        static_cast<std::size_t>(n) >= entry->elements.size()) {
        return false;
    }
    data = entry->elements[static_cast<std::size_t>(n)].data;
    length = entry->elements[static_cast<std::size_t>(n)].length;
    return true;
}

std::string XmlResultSet::decodeEntityReferences(const XmlSlice& slice) {
    if (slice.data == nullptr || slice.length <= 0) {
        return std::string();
    }
    const char* data = slice.data;
    const std::size_t length = static_cast<std::size_t>(slice.length);
    std::string out;
    out.reserve(length);
    std::size_t pos = 0;
    // Each round copies the plain stretch up to the next ampersand and then resolves one
    // reference. The only successful way out is reaching the end of the slice while looking for an
    // ampersand.
    while (true) {
        std::size_t amp = pos;
        while (amp < length && data[amp] != '&') {
            ++amp;
        }
        out.append(data + pos, amp - pos);
        if (amp == length) {
            return out;
        }
        pos = amp + 1;
        if (pos >= length) {
            return std::string();
        }
        if (data[pos] == '#') {
            ++pos;
            // Only a lower-case x marks a hexadecimal reference. With "&#X41;" the X ends the
            // digit loop at once, and the missing semicolon makes the result empty.
            const bool hex = pos < length && data[pos] == 'x';
            if (hex) {
                ++pos;
            }
            const std::int32_t base = hex ? 16 : 10;
            std::int32_t value = 0;
            bool anyDigit = false;
            while (true) {
                if (pos >= length) {
                    return std::string();
                }
                const char c = data[pos];
                std::int32_t digit;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) {
                    if (!hex) {
                        return std::string();
                    }
                    // Maps the letters to 10 to 15 in either case: 'B' becomes 'b' and gives 11.
                    digit = lowerAscii(c) - 'a' + 10;
                } else {
                    break;
                }
                // "&#x41;" runs 0 * 16 + 4 = 4, then 4 * 16 + 1 = 65, the letter A. Since value is
                // at most 0x10FFFF before this step, the product fits into 32 bits.
                value = value * base + digit;
                // A reference beyond the last Unicode character is invalid. Stopping there also
                // keeps a long run of digits from overflowing the 32-bit value.
                if (value > maxCodePoint) {
                    return std::string();
                }
                anyDigit = true;
                ++pos;
            }
            // Reading data[pos] is within bounds, because the digit loop breaks only after pos was
            // checked against length.
            if (data[pos] != ';') {
                return std::string();
            }
            // Reached for "&#;" and "&#x;", where the semicolon follows without a digit. This
            // check comes after the one for the semicolon, so "&#z" gives an empty result and no
            // exception.
            if (!anyDigit) {
                throw ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" + toString(value) +
                                     " nicht zulaessig bei ");
            }
            appendCodePoint(out, static_cast<std::uint32_t>(value));
            ++pos;
            continue;
        }
        // The first letter, and for 'a' the second as well, selects the entity; rest is what must
        // still follow. For "&amp;" pos moves from 1 to 3, "p;" is matched there, and pos ends at
        // 5, just behind the reference. Letter case is ignored, so "&LT;" is accepted too.
        const char first = lowerAscii(data[pos]);
        const char* rest = nullptr;
        const char* replacement = nullptr;
        if (first == 'a') {
            if (pos + 1 >= length) {
                return std::string();
            }
            const char second = lowerAscii(data[pos + 1]);
            if (second == 'm') {
                rest = "p;";
                replacement = "&";
            } else if (second == 'p') {
                rest = "os;";
                replacement = "'";
            } else {
                return std::string();
            }
            ++pos;
        } else if (first == 'g') {
            rest = "t;";
            replacement = ">";
        } else if (first == 'l') {
            rest = "t;";
            replacement = "<";
        } else if (first == 'q') {
            rest = "uot;";
            replacement = "\"";
        } else {
            return std::string();
        }
        ++pos;
        if (!matchesIgnoreCase(data, length, pos, rest)) {
            return std::string();
        }
        pos += std::char_traits<char>::length(rest);
        // The replacement goes straight to the output and is not scanned again, so "&amp;lt;"
        // decodes to "&lt;" and not to "<".
        out += replacement;
    }
}

} // namespace tarq::util::xml
