/*
 * Decodes and encodes UTF-8 sequences of one to three bytes, the range a 16-bit code point can
 * hold. nextCodePoint moves a byte position through the text, and the counting and cutting
 * functions loop over it. An undecodable sequence leaves the position where it was, so each loop
 * needs its own way out.
 */
#include "vindelrules/common/RuntimeUtf8.h"

#include <limits>
#include <ostream>

namespace vindelrules_39_0 {

std::uint16_t nextCodePoint(std::uint32_t& position, const std::string& text) {
    if (position == POSITION_ENDE || position >= text.size()) {
        position = POSITION_ENDE;
        return KEIN_CODEPOINT;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t laenge;
    std::uint32_t wert;
    if (lead >= 0xC0 && lead <= 0xDF) {
        laenge = 2;
        wert = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        laenge = 3;
        wert = lead & 0x0Fu;
    } else {
        // Reached by a stray continuation byte (0x80 to 0xBF) and by leads from 0xF0, which start
        // longer sequences.
        return KEIN_CODEPOINT;
    }
    if (static_cast<std::size_t>(position) + laenge > text.size())
        return KEIN_CODEPOINT;
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[position + i]);
        if (folge < 0x80 || folge > 0xBF)
            return KEIN_CODEPOINT;
        // Each continuation byte adds six bits: 0xC3 0xBC starts with 3, then 3 * 64 + 60 gives
        // 252 (U+00FC).
        wert = (wert << 6) | (folge & 0x3Fu);
    }
    position += static_cast<std::uint32_t>(laenge);
    return static_cast<std::uint16_t>(wert);
}

std::size_t lengthInChars(const std::string& text) {
    std::size_t anzahl = 0;
    std::uint32_t position = 0;
    while (position < text.size()) {
        // One undecodable sequence turns the whole answer into the byte count, dropping the
        // characters counted so far.
        if (nextCodePoint(position, text) == KEIN_CODEPOINT)
            return text.size();
        ++anzahl;
    }
    return anzahl;
}

std::string substringInChars(const std::string& text, std::uint32_t start, std::uint32_t count) {
    // Capped because start + count could wrap around; a huge count thus means up to the end of the
    // text.
    const std::uint32_t grenze = count > std::numeric_limits<std::uint32_t>::max() - start
                                     ? std::numeric_limits<std::uint32_t>::max()
                                     : start + count;
    std::string ergebnis;
    std::uint32_t position = 0;
    for (std::uint32_t i = 0; i < grenze && position < text.size(); ++i) {
        const std::uint32_t vorher = position;
        const std::uint16_t codePoint = nextCodePoint(position, text);
        // An undecodable sequence does not advance: the rest counts as ended.
        if (position == vorher)
            break;
        // Characters before start must still be decoded, as their byte widths differ.
        if (i >= start)
            appendCodePoint(ergebnis, codePoint);
    }
    return ergebnis;
}

void appendCodePoint(std::string& out, std::uint16_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Three bytes carry 4 + 6 + 6 bits, enough for every 16-bit value.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void appendCodePoint(std::ostream& out, std::uint16_t codePoint) {
    std::string bytes;
    appendCodePoint(bytes, codePoint);
    out << bytes;
}

} // namespace vindelrules_39_0
