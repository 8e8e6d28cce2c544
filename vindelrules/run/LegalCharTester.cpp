#include "vindelrules/run/LegalCharTester.h"

#include "vindelrules/common/RuntimeUtf8.h"

#include <stdexcept>

namespace vindelrules_39_0 {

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
    for (std::size_t byte = 0; byte < byteArt.size(); ++byte)
        byteArt[byte] = byte >= asciiStand.size() ? KEIN_ASCII : asciiStand[byte] ? ERLAUBT : VERBOTEN;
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
            // The run of ASCII characters is read in the byte table alone.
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
