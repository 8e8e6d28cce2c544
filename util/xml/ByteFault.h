#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a document's bytes stop being text of its encoding. A parser reports such a byte where
// its transcoder stood when it converted the bytes ahead (the start of the block holding the
// byte, often line 1), and treats a NUL byte as the end of its input; the readers look the
// byte up themselves, only after the parser failed, to name its line and column.

namespace tarq::util::xml {

struct ByteFault {
    enum class Kind {
        // A NUL byte, which no XML document holds.
        Nul,
        // A byte that does not belong to a UTF-8 character (RFC 3629: no overlong form, no
        // surrogate, nothing beyond U+10FFFF), in a document read as UTF-8.
        NotUtf8,
    };
    Kind kind;
    // Of the offending byte, from the start of the document.
    std::size_t offset;
    unsigned char byte;
    // 1-based; a line ends at CR LF, CR or LF as XML reads them, a column counts characters.
    std::size_t line;
    std::size_t column;
};

// The first fault of the document: a document with a UTF-8 byte-order mark, or without
// byte-order mark and with an XML declaration naming UTF-8 or none, is read as UTF-8; another
// encoding that keeps ASCII in its bytes is looked at for NUL bytes only; a document in UTF-16,
// UCS-4 or EBCDIC (by its first bytes) not at all.
std::optional<ByteFault> findByteFault(std::string_view document);

// Whether the byte is the cause of a fault the parser reported when it had read up to its source
// offset (which does not count a byte-order mark of the document): a NUL byte it has reached, or a byte that
// is not UTF-8 in the block of bytes that its transcoder converted last (at most 16384 characters of at most
// 4 bytes from there). A byte further on is not; the parser's own message then stands.
bool isCauseOfParserFault(const ByteFault& fault, std::string_view document, std::uint64_t parserOffset);

// The fault as a German message that names the byte in hexadecimal, never the byte itself.
std::string describe(const ByteFault& fault);

} // namespace tarq::util::xml
