/*
 * Builds the set of permitted UTF-16 code units from a static array that the preprocessor fills
 * from a list file.
 */
#include "tarq_50_2020/ErlaubteZeichen.h"

namespace tarq_50_2020 {

vindelrules_39_0::ErlaubteZeichenMenge erlaubteZeichen() {
    static constexpr std::uint16_t zeichen[] = {
#define ZEICHEN(codeUnit) codeUnit,
#include "tarq_50_2020/ErlaubteZeichen.def"
#undef ZEICHEN
    };
    return vindelrules_39_0::ErlaubteZeichenMenge(std::begin(zeichen), std::end(zeichen));
}

} // namespace tarq_50_2020
