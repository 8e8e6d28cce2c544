#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
        if (plaetze_.empty()) {
            return Antwort::NICHT_ENTHALTEN;
        }
        const auto adresse = reinterpret_cast<std::uintptr_t>(&name);
        for (std::size_t platz = platzVon(adresse);; platz = (platz + 1) & maske_) {
            const std::uintptr_t eintrag = plaetze_[platz];
            if (eintrag == 0) {
                return Antwort::NICHT_ENTHALTEN;
            }
            if ((eintrag & ~EINGEFUEGT_BIT) == adresse) {
                return (eintrag & EINGEFUEGT_BIT) != 0 ? Antwort::EINGEFUEGT : Antwort::NICHT_EINGEFUEGT;
            }
        }
    }

private:
    // A text's address is a multiple of its alignment, so its lowest bit carries the answer.
    static constexpr std::uintptr_t EINGEFUEGT_BIT = 1;

    std::size_t platzVon(std::uintptr_t adresse) const noexcept {
        // 2^64 divided by the golden ratio spreads addresses of like distances over the places.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(adresse) * 0x9E3779B97F4A7C15u) >>
                                        verschiebung_);
    }
    void trageEin(const std::string* pfad, bool eingefuegt);

    // Open addressing: at most half of the places are taken, 0 marks a free one.
    std::vector<std::uintptr_t> plaetze_;
    std::size_t maske_ = 0;
    unsigned verschiebung_ = 64;
};

} // namespace tarq::qov2
