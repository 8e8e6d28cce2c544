/*
 * Squeezes a name into a short code of fixed length for the order key, dropping listed words and
 * favouring consonants over vowels.
 */
#include "ust/ordnungsbegriff/UStOrdnungsmerkmal.h"

#include "util/StringUtil.h"
#include "util/Utf8.h"

#include <array>
#include <string_view>

namespace tarq::ust {

namespace {

constexpr std::array<std::string_view, 67> NAMENSWOERTER = {
#define NAMENSWORT(wort) wort,
#include "ust/ordnungsbegriff/NamensWoerter.def"
#undef NAMENSWORT
};

bool istVokal(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

} // namespace

std::string abkuerzeName(const std::string& name, std::size_t laenge) {
    std::string text = util::toUpper(name);
    for (const std::string_view wort : NAMENSWOERTER) {
        text = util::replaceAll(text, std::string(wort), " ");
    }
    util::removeCharsInPlace(text, " -.");
    // Y is no vowel for istVokal, so the sound survives the consonant pass as one letter.
    text = util::replaceAll(text, "SCH", "Y");

    std::string kuerzel;
    for (const char c : text) {
        if (c >= 'B' && c <= 'Z' && !istVokal(c)) {
            kuerzel.push_back(c);
        }
    }
    if (kuerzel.size() < laenge) {
        // With laenge 4 and no listed word in it, "Schulze" becomes YULZE, gives YLZ, takes E and
        // U from the back and is cut to YLZE.
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            if (istVokal(*it)) {
                kuerzel.push_back(*it);
            }
        }
    }
    if (kuerzel.size() < laenge) {
        kuerzel.append(laenge - kuerzel.size(), 'X');
    }
    return kuerzel.substr(0, laenge);
}

} // namespace tarq::ust
