/*
 * Generates the key constants, the defined-key arrays and the lists of all key texts from one
 * table, MetaSchluessel.def. The table is included repeatedly, each time with row macros that pick
 * out what is needed, so a new row reaches every list by itself. Since the macros are redefined
 * here without #undef, the table has to undefine them after use.
 */
#include "vindelrules/meta/MetaSchluessel.h"

namespace vindelrules_39_0 {

#define MODUL_SCHLUESSEL(name, text, definiert)                                                              \
    const std::string MetaDatenartVZAppSchluessel::KEY_##name = text;
#define FELD_SCHLUESSEL(name, text, definiert) const std::string MetaFeldSchluessel::KEY_##name = text;
#define REGEL_SCHLUESSEL(name, text, definiert) const std::string MetaRegelSchluessel::KEY_##name = text;
#define CONTAINER_SCHLUESSEL(name, text, definiert)                                                          \
    const std::string MetaContainerSchluessel::KEY_##name = text;
#define ZUORDNUNG_SCHLUESSEL(name, text) const std::string MetaZuordnungSchluessel::KEY_##name = text;
#include "vindelrules/meta/MetaSchluessel.def"

const std::string MetaDatenartVZAppSchluessel::LEERER_TEXT;
const std::string MetaFeldSchluessel::LEERER_TEXT;

// A row marked D contributes its text to the defined keys, a row marked N nothing.
#define NUR_DEFINIERT_D(text) text,
// Expands to nothing, so the row leaves no element and no stray comma.
#define NUR_DEFINIERT_N(text)

// The row's mark is pasted onto the macro name: D yields NUR_DEFINIERT_D(text), hence the text and
// a comma.
#define MODUL_SCHLUESSEL(name, text, definiert) NUR_DEFINIERT_##definiert(text)
const char* const MetaDatenartVZAppSchluessel::DEFINIERTE_SCHLUESSEL[] = {
#include "vindelrules/meta/MetaSchluessel.def"
    nullptr};

#define FELD_SCHLUESSEL(name, text, definiert) NUR_DEFINIERT_##definiert(text)
// Such a row has a text but no name: it adds a defined key without declaring a constant.
#define FELD_DEFINIERT(text) text,
const char* const MetaFeldSchluessel::DEFINIERTE_SCHLUESSEL[] = {
#include "vindelrules/meta/MetaSchluessel.def"
    nullptr};

#define REGEL_SCHLUESSEL(name, text, definiert) NUR_DEFINIERT_##definiert(text)
const char* const MetaRegelSchluessel::DEFINIERTE_SCHLUESSEL[] = {
#include "vindelrules/meta/MetaSchluessel.def"
    nullptr};

#define CONTAINER_SCHLUESSEL(name, text, definiert) NUR_DEFINIERT_##definiert(text)
const char* const MetaContainerSchluessel::DEFINIERTE_SCHLUESSEL[] = {
#include "vindelrules/meta/MetaSchluessel.def"
    nullptr};

// Takes rows marked N as well, unlike the array above. The list is built on the first call from
// the literals, not from the KEY_ constants, so it does not depend on their initialisation.
const std::vector<std::string>& MetaDatenartVZAppSchluessel::konstanten() {
#define MODUL_SCHLUESSEL(name, text, definiert) text,
    static const std::vector<std::string> texte{
#include "vindelrules/meta/MetaSchluessel.def"
    };
    return texte;
}

const std::vector<std::string>& MetaFeldSchluessel::konstanten() {
#define FELD_SCHLUESSEL(name, text, definiert) text,
    static const std::vector<std::string> texte{
#include "vindelrules/meta/MetaSchluessel.def"
    };
    return texte;
}

const std::vector<std::string>& MetaRegelSchluessel::konstanten() {
#define REGEL_SCHLUESSEL(name, text, definiert) text,
    static const std::vector<std::string> texte{
#include "vindelrules/meta/MetaSchluessel.def"
    };
    return texte;
}

const std::vector<std::string>& MetaContainerSchluessel::konstanten() {
#define CONTAINER_SCHLUESSEL(name, text, definiert) text,
    static const std::vector<std::string> texte{
#include "vindelrules/meta/MetaSchluessel.def"
    };
    return texte;
}

// These rows have no D or N mark, so there is no defined-key array to match.
const std::vector<std::string>& MetaZuordnungSchluessel::konstanten() {
#define ZUORDNUNG_SCHLUESSEL(name, text) text,
    static const std::vector<std::string> texte{
#include "vindelrules/meta/MetaSchluessel.def"
    };
    return texte;
}

} // namespace vindelrules_39_0
