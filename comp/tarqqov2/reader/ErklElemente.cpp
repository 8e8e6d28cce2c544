#include "comp/tarqqov2/reader/ErklElemente.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarq::qov2 {

namespace {

struct Name {
    const char* text;
    ErklElement element;
};

constexpr Name namen[] = {
#define ELEMENT(name) {#name, ErklElement::name},
#include "comp/tarqqov2/reader/ErklElemente.def"
#undef ELEMENT
};

constexpr std::size_t anzahl = std::size(namen);
static_assert(anzahl < 256, "the group offsets are bytes");

// The names grouped by their first character (all names are ASCII), and where each character's
// group begins: a name is compared only with the few that begin as it does.
struct NachErstemZeichen {
    std::array<Name, anzahl> namen{};
    std::array<std::uint8_t, 129> beginn{};
};

constexpr NachErstemZeichen nachErstemZeichen() {
    NachErstemZeichen tabelle;
    std::size_t i = 0;
    for (std::size_t zeichen = 0; zeichen < 128; ++zeichen) {
        tabelle.beginn[zeichen] = static_cast<std::uint8_t>(i);
        for (const Name& name : namen) {
            if (static_cast<unsigned char>(name.text[0]) == zeichen) {
                tabelle.namen[i++] = name;
            }
        }
    }
    tabelle.beginn[128] = static_cast<std::uint8_t>(i);
    return tabelle;
}

constexpr NachErstemZeichen tabelle = nachErstemZeichen();
static_assert(tabelle.beginn[128] == anzahl, "every name begins with an ASCII character");

} // namespace

ErklElement erklElementVon(const XMLCh* name) {
    if (name == nullptr || name[0] >= 128) {
        return ErklElement::ANDERES;
    }
    const std::size_t erstes = name[0];
    for (std::size_t i = tabelle.beginn[erstes]; i < tabelle.beginn[erstes + 1]; ++i) {
        // Compared up to and with the terminating 0: a character beyond ASCII never equals a
        // character of the table, a shorter or longer name differs at the end of the shorter.
        const char* const text = tabelle.namen[i].text;
        for (std::size_t k = 1;; ++k) {
            if (name[k] != static_cast<XMLCh>(static_cast<unsigned char>(text[k]))) {
                break;
            }
            if (text[k] == 0) {
                return tabelle.namen[i].element;
            }
        }
    }
    return ErklElement::ANDERES;
}

} // namespace tarq::qov2
