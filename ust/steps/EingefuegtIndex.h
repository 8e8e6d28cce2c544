#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/identifiers/PlatzIndex.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
} // namespace vindelrules_39_0

namespace tarq::qov2 {

// What the metadata answer the inserted-field check for the paths of their fields, found by the
// address of the path's process-wide text (QOVIdentifier::gemeinsamerPfad), which the reader's
// keys refer to. Such a text lives as long as the process and never changes, so its address
// stands for its text: asking costs no hashing or comparing of texts and touches no metadata.
// Built once with the step from metadata that do not change; read-only afterwards, so checks on
// several threads may share it. A name whose address it does not hold (a key's own text, a field
// that the metadata do not list) is looked up as before.
class EingefuegtIndex {
public:
    // The answer of the metadata for one name: the field (null for none) and whether its
    // EingefuegtKennzeichen is "J" or "P".
    struct Befund {
        const vindelrules_39_0::IMetaFeld* feld = nullptr;
        bool eingefuegt = false;
    };
    // The lookup of the check: the record kept with the metadata, else the keyed lookups.
    // Exceptions of the metadata leave it.
    static Befund schlageNach(const vindelrules_39_0::IMetaDatenartVZApp& meta, const std::string& name);

    enum class Antwort { NICHT_ENTHALTEN, NICHT_EINGEFUEGT, EINGEFUEGT };

    // Every field that the metadata list under their containers; metadata that list none, or
    // whose lists cannot be read, give a smaller or an empty index.
    explicit EingefuegtIndex(const vindelrules_39_0::IMetaDatenartVZApp* meta);

    Antwort finde(const std::string& name) const noexcept {
        const std::uint32_t nummer = index_.finde(eintraege_, &name);
        if (nummer == Index::KEINE) {
            return Antwort::NICHT_ENTHALTEN;
        }
        return eintraege_[nummer].eingefuegt ? Antwort::EINGEFUEGT : Antwort::NICHT_EINGEFUEGT;
    }

private:
    struct Eintrag {
        const std::string* pfad;
        bool eingefuegt;
    };
    // Entries are found by the address of their path's text.
    struct AdressStreuung {
        // The index spreads the address's bits over its slots.
        std::uint64_t operator()(const std::string* pfad) const noexcept {
            return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pfad));
        }
    };
    struct AdressGleichheit {
        bool operator()(const std::vector<Eintrag>& eintraege, const std::string* pfad,
                        std::uint32_t nummer) const noexcept {
            return eintraege[nummer].pfad == pfad;
        }
    };
    using Index = vindelrules_39_0::PlatzIndex<std::vector<Eintrag>, AdressStreuung, AdressGleichheit>;

    void trageEin(const std::string* pfad, bool eingefuegt);

    std::vector<Eintrag> eintraege_;
    Index index_;
};

} // namespace tarq::qov2
