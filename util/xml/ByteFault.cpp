/*
 * Finds the first byte that breaks a document's encoding and turns it into a message. The first
 * bytes and the XML declaration decide how the document is read; one pass then walks it character
 * by character, keeping line and column in step with the byte offset. The result is a plain value
 * that the other two public functions take: one weighs it against the offset the parser had
 * reached, the other words it. No state is kept between calls.
 */
#include "util/xml/ByteFault.h"

#include <cctype>
#include <string>

namespace tarq::util::xml {

namespace {

enum class Reading { Utf8, NulOnly, NotAtAll };

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The encoding name of the XML declaration at the start of the text, empty when there is none.
std::string declaredEncoding(std::string_view text) {
    if (!startsWith(text, "<?xml")) {
        return std::string();
    }
    const std::string_view declaration = text.substr(0, text.find("?>"));
    std::size_t pos = declaration.find("encoding");
    if (pos == std::string_view::npos) {
        return std::string();
    }
    pos = declaration.find_first_of("\"'", pos);
    if (pos == std::string_view::npos) {
        return std::string();
    }
    // The value ends at the same kind of quote that opened it. Without a closing quote the length
    // is 0, so the name is empty and the document is read as UTF-8.
    const std::size_t end = declaration.find(declaration[pos], pos + 1);
    std::string name(declaration.substr(pos + 1, end == std::string_view::npos ? 0 : end - pos - 1));
    for (char& c : name) {
        // Encoding names ignore case, so "utf-8" has to match "UTF-8". The cast keeps bytes above
        // 0x7F from reaching toupper as negative values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

Reading readingOf(std::string_view text) {
    // Tested before the declaration, so a UTF-8 mark wins over whatever encoding the declaration
    // names.
    if (startsWith(text, "\xEF\xBB\xBF")) {
        return Reading::Utf8;
    }
    // Byte-order marks and first characters of UTF-16 and UCS-4, and "<?xm" in EBCDIC.
    for (const std::string_view other :
         {std::string_view("\xFE\xFF"), std::string_view("\xFF\xFE"), std::string_view("\0<", 2),
          std::string_view("<\0", 2), std::string_view("\0\0", 2), std::string_view("\x4C\x6F\xA7\x94")}) {
        if (startsWith(text, other)) {
            return Reading::NotAtAll;
        }
    }
    const std::string encoding = declaredEncoding(text);
    return encoding.empty() || encoding == "UTF-8" || encoding == "UTF8" ? Reading::Utf8 : Reading::NulOnly;
}

// The length of the UTF-8 character at pos, 0 when its bytes are not one.
std::size_t utf8Length(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) {
        // Bytes past the end read as 0, which is below every continuation range, so a character
        // cut off by the end of the document gives length 0.
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(pos);
    const auto continuation = [&](std::size_t i, unsigned low, unsigned high) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(pos + 1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte is bounded more tightly for two leads: after 0xE0 anything below 0xA0
        // would be an overlong form (E0 80 80), after 0xED anything above 0x9F a surrogate.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(pos + 1, low, high) && continuation(pos + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(pos + 1, low, high) && continuation(pos + 2, 0x80, 0xBF) &&
                       continuation(pos + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

} // namespace

std::optional<ByteFault> findByteFault(std::string_view document) {
    const Reading reading = readingOf(document);
    if (reading == Reading::NotAtAll) {
        return std::nullopt;
    }
    std::size_t line = 1;
    std::size_t column = 1;
    // A byte-order mark is skipped without using up a column, but it still counts in the reported
    // offset.
    std::size_t pos = reading == Reading::Utf8 && startsWith(document, "\xEF\xBB\xBF") ? 3 : 0;
    while (pos < document.size()) {
        const unsigned char byte = static_cast<unsigned char>(document[pos]);
        // Has to come before the UTF-8 check, which accepts 0 as a one-byte character.
        if (byte == 0) {
            return ByteFault{ByteFault::Kind::Nul, pos, byte, line, column};
        }
        std::size_t length = 1;
        if (reading == Reading::Utf8) {
            length = utf8Length(document, pos);
            if (length == 0) {
                return ByteFault{ByteFault::Kind::NotUtf8, pos, byte, line, column};
            }
        }
        if (byte == '\n' || (byte == '\r' && (pos + 1 == document.size() || document[pos + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (byte != '\r') {
            ++column;
        }
        pos += length;
    }
    return std::nullopt;
}

bool isCauseOfParserFault(const ByteFault& fault, std::string_view document, std::uint64_t parserOffset) {
    constexpr std::uint64_t transcodedBlock = 4 * 16384;
    if (startsWith(document, "\xEF\xBB\xBF")) {
        parserOffset += 3;
    }
    // The subtraction runs only when the fault lies beyond the parser's offset, so the unsigned
    // difference cannot wrap. With offset 0 and no byte-order mark, a non-UTF-8 byte at 65535
    // still counts, one at 65536 does not.
    return fault.offset <= parserOffset ||
           (fault.kind == ByteFault::Kind::NotUtf8 && fault.offset - parserOffset < transcodedBlock);
}

std::string describe(const ByteFault& fault) {
    if (fault.kind == ByteFault::Kind::Nul) {
        return "Das Dokument enthält ein Nullzeichen (Byte 0x00), das XML nicht erlaubt";
    }
    static const char digits[] = "0123456789ABCDEF";
    // One hexadecimal digit for each half of the byte: 0xE4 gives 14 and 4, hence "E4".
    return std::string("Das Byte 0x") + digits[fault.byte >> 4] + digits[fault.byte & 0xF] +
           " gehört zu keinem UTF-8-Zeichen";
}

} // namespace tarq::util::xml
