#pragma once

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The key constants of the metadata classes (MetaSchluessel.def). Each class
// that answers keys derives from its holder, so MetaFeld::KEY_Name and
// MetaRegel::KEY_Name are constants of their own. The texts are built at
// program start; the defined-key arrays are plain literals, so building an
// entity from them never depends on the order of static initialisation.

struct MetaDatenartVZAppSchluessel {
#define MODUL_SCHLUESSEL(name, text, definiert) static const std::string KEY_##name;
#include "vindelrules/meta/MetaSchluessel.def"
    // The keys the module's property set defines, null-terminated.
    static const char* const DEFINIERTE_SCHLUESSEL[];
    // Every constant's text, in declaration order.
    static const std::vector<std::string>& konstanten();
    // An empty text for callers that need a default by reference.
    static const std::string LEERER_TEXT;
};

struct MetaFeldSchluessel {
#define FELD_SCHLUESSEL(name, text, definiert) static const std::string KEY_##name;
#include "vindelrules/meta/MetaSchluessel.def"
    static const char* const DEFINIERTE_SCHLUESSEL[];
    static const std::vector<std::string>& konstanten();
    // An empty text for callers that need a default by reference (print).
    static const std::string LEERER_TEXT;
};

struct MetaRegelSchluessel {
#define REGEL_SCHLUESSEL(name, text, definiert) static const std::string KEY_##name;
#include "vindelrules/meta/MetaSchluessel.def"
    static const char* const DEFINIERTE_SCHLUESSEL[];
    static const std::vector<std::string>& konstanten();
};

struct MetaContainerSchluessel {
#define CONTAINER_SCHLUESSEL(name, text, definiert) static const std::string KEY_##name;
#include "vindelrules/meta/MetaSchluessel.def"
    static const char* const DEFINIERTE_SCHLUESSEL[];
    static const std::vector<std::string>& konstanten();
};

// Keys of a value assignment of the data take-over.
struct MetaZuordnungSchluessel {
#define ZUORDNUNG_SCHLUESSEL(name, text) static const std::string KEY_##name;
#include "vindelrules/meta/MetaSchluessel.def"
    static const std::vector<std::string>& konstanten();
};

} // namespace vindelrules_39_0
