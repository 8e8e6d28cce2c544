#include "comp/tarqqov2/reader/ErklElemente.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarq::qov2 {

namespace {

struct Name {
    std::string_view text;
    ErklElement element;
};

constexpr Name namen[] = {
#define ELEMENT(name) {#name, ErklElement::name},
#include "comp/tarqqov2/reader/ErklElemente.def"
#undef ELEMENT
};

constexpr std::size_t anzahl = std::size(namen);

constexpr std::size_t laengsterName() {
    std::size_t laenge = 0;
    for (const Name& name : namen) {
        laenge = std::max(laenge, name.text.size());
    }
    return laenge;
}

constexpr std::size_t MAX_LAENGE = laengsterName();

// The names grouped by their length, and where each length's group begins: a name is compared
// only with the few of its own length.
struct NachLaenge {
    std::array<Name, anzahl> namen{};
    std::array<std::uint8_t, MAX_LAENGE + 2> beginn{};
};

constexpr NachLaenge nachLaenge() {
    NachLaenge tabelle;
    std::size_t i = 0;
    for (std::size_t laenge = 0; laenge <= MAX_LAENGE; ++laenge) {
        tabelle.beginn[laenge] = static_cast<std::uint8_t>(i);
        for (const Name& name : namen) {
            if (name.text.size() == laenge) {
                tabelle.namen[i++] = name;
            }
        }
    }
    tabelle.beginn[MAX_LAENGE + 1] = static_cast<std::uint8_t>(i);
    return tabelle;
}

constexpr NachLaenge tabelle = nachLaenge();
static_assert(anzahl < 256, "the group offsets are bytes");

} // namespace

ErklElement erklElementVon(const XMLCh* name) {
    if (name == nullptr) {
        return ErklElement::ANDERES;
    }
    // Only ASCII names up to the longest one can be in the table.
    std::size_t laenge = 0;
    for (; name[laenge] != 0; ++laenge) {
        if (laenge == MAX_LAENGE || name[laenge] >= 0x80) {
            return ErklElement::ANDERES;
        }
    }
    for (std::size_t i = tabelle.beginn[laenge]; i < tabelle.beginn[laenge + 1]; ++i) {
        const std::string_view text = tabelle.namen[i].text;
        std::size_t k = 0;
        while (k < laenge && name[k] == static_cast<XMLCh>(text[k])) {
            ++k;
        }
        if (k == laenge) {
            return tabelle.namen[i].element;
        }
    }
    return ErklElement::ANDERES;
}

} // namespace tarq::qov2
