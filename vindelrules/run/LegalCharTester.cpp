#include "vindelrules/run/LegalCharTester.h"

#include "vindelrules/common/RuntimeUtf8.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Whether the table gives all n bytes the kind art, a kind with a bit that no other kind has: the
// kinds are joined without a branch a byte.
template <std::size_t n> bool alleVonArt(const std::uint8_t* tabelle, const char* text, std::uint8_t art) {
    std::uint8_t alle = art;
    for (std::size_t i = 0; i < n; ++i)
        alle &= tabelle[static_cast<unsigned char>(text[i])];
    return alle == art;
}

} // namespace

LegalCharTester::LegalCharTester(const ErlaubteZeichenMenge* zeichen,
                                 const ErlaubteAsciiZeichen* asciiZeichen)
    : erlaubt(zeichen), ascii(asciiZeichen) {
    if (erlaubt == nullptr)
        throw std::invalid_argument("LegalCharTester ohne Zeichenmenge");
    if (ascii != nullptr)
        kopiereAsciiTabelle();
}

void LegalCharTester::kopiereAsciiTabelle() const {
    asciiStand = *ascii;
    // The table is made for every run: the ASCII half from the bits, the rest in one fill.
    for (std::size_t byte = 0; byte < asciiStand.size(); ++byte)
        byteArt[byte] = asciiStand[byte] ? ERLAUBT : VERBOTEN;
    std::fill(byteArt.begin() + static_cast<std::ptrdiff_t>(asciiStand.size()), byteArt.end(), KEIN_ASCII);
}

bool LegalCharTester::pruefeZeichen(const std::string& wert) const {
    // Byte positions are 32-bit; a longer text cannot be walked.
    if (wert.size() >= POSITION_ENDE)
        return false;
    std::uint32_t position = 0;
    const auto ende = static_cast<std::uint32_t>(wert.size());
    if (ascii != nullptr && *ascii != asciiStand)
        kopiereAsciiTabelle();
    const char* const text = wert.data();
    while (position < ende) {
        if (ascii != nullptr) {
            // The run of ASCII characters is read in the byte table alone: eight, four and two
            // bytes a step while all of them are allowed, the rest (and a step that meets another
            // kind) byte by byte.
            const std::uint8_t* tabelle = byteArt.data();
            while (ende - position >= 8 && alleVonArt<8>(tabelle, text + position, ERLAUBT))
                position += 8;
            if (ende - position >= 4 && alleVonArt<4>(tabelle, text + position, ERLAUBT))
                position += 4;
            if (ende - position >= 2 && alleVonArt<2>(tabelle, text + position, ERLAUBT))
                position += 2;
            for (; position < ende; ++position) {
                const std::uint8_t art = byteArt[static_cast<unsigned char>(text[position])];
                if (art != ERLAUBT) {
                    if (art == VERBOTEN)
                        return false;
                    break;
                }
            }
            if (position == ende)
                return true;
        }
        const std::uint16_t zeichen = nextCodePoint(position, wert);
        // An undecodable sequence leaves the position where it is, so it must end the walk even
        // if a module's set happened to hold the marker.
        if (zeichen == KEIN_CODEPOINT || erlaubt->find(zeichen) == erlaubt->end())
            return false;
    }
    return true;
}

} // namespace vindelrules_39_0
