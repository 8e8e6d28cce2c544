#include "vindelrules/formats/WertTransformationString.h"

#include <cstddef>
#include <string>

namespace vindelrules_39_0 {

namespace {

// The byte length of the UTF-8 sequence at position, 0 when it is not one. Unlike the runtime's
// text helpers this knows four-byte characters, so that shortening never cuts a value short at
// one of them.
std::size_t sequenzLaenge(const std::string& text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return 1;
    std::size_t laenge = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        laenge = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        laenge = 3;
        min = lead == 0xE0 ? 0xA0 : 0x80;
        max = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        laenge = 4;
        min = lead == 0xF0 ? 0x90 : 0x80;
        max = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (position + laenge > text.size())
        return 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[position + i]);
        if (folge < (i == 1 ? min : 0x80) || folge > (i == 1 ? max : 0xBF))
            return 0;
    }
    return laenge;
}

// The first maxLaenge characters (code points) of the text; of a text that is not valid UTF-8
// the first maxLaenge bytes, as such a text counts its bytes.
std::string ersteZeichen(const std::string& text, std::size_t maxLaenge) {
    std::size_t zeichen = 0;
    std::size_t ende = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t laenge = sequenzLaenge(text, position);
        if (laenge == 0)
            return text.size() > maxLaenge ? text.substr(0, maxLaenge) : text;
        if (zeichen == maxLaenge && ende == text.size())
            ende = position;
        ++zeichen;
        position += laenge;
    }
    return zeichen > maxLaenge ? text.substr(0, ende) : text;
}

} // namespace

WertTransformationString::WertTransformationString()
    : WertTransformation(grundartenUnd({Konvertierungsart::TRUNCATE})) {}

std::string WertTransformationString::transformiereWert(const std::string& wert,
                                                        const KonvertierungsInformation& info,
                                                        const IMetaFeld& /*quelle*/,
                                                        const IMetaFeld& ziel) const {
    if (info.konvertierungsart != Konvertierungsart::TRUNCATE)
        return wert;
    const int maxLaenge = intWert(ziel, "MaxLaenge");
    if (maxLaenge < 0)
        return wert;
    return ersteZeichen(wert, static_cast<std::size_t>(maxLaenge));
}

} // namespace vindelrules_39_0
