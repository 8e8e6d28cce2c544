#pragma once

#include "vindelrules/identifiers/PlatzIndex.h"
#include "vindelrules/identifiers/TextStreuwert.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

// A read-only index from names to records, built once with the metadata and asked for every
// delivered value. It answers exactly "the record given with this name" for every text, and null
// for every other text, without building or hashing a std::string.
//
// The records lie in a list of small entries, found through a PlatzIndex: a name of at most
// seven bytes is packed with its length into the entry's word, so that its comparison is one of
// integers and never touches a text; the word of a longer name is its hash with the top bit set
// (a short name's top byte is its length, below 8), and only on an equal word are length and
// bytes compared. The names are viewed, not copied: their texts must outlive the index.
template <class T> class NamenIndex {
public:
    using Eintrag = std::pair<std::string_view, const T*>;

    NamenIndex() = default;
    // A name given more than once keeps its first record; a null record is left out (its name
    // answers null as an unknown one does).
    explicit NamenIndex(const std::vector<Eintrag>& eintraege) {
        index_.reserviere(eintraege.size());
        eintraege_.reserve(eintraege.size());
        for (const auto& [name, wert] : eintraege) {
            if (wert == nullptr)
                continue;
            const Gesucht gesucht{wortVon(name), name};
            const auto nummer = static_cast<std::uint32_t>(eintraege_.size());
            if (index_.trageEin(eintraege_, gesucht, nummer) == nummer)
                eintraege_.push_back(Satz{gesucht.wort, wert, name.data(), name.size()});
        }
    }

    // The record given with this name; null for any other text.
    const T* finde(std::string_view name) const noexcept {
        const std::uint32_t nummer = index_.finde(eintraege_, Gesucht{wortVon(name), name});
        return nummer == Index::KEINE ? nullptr : eintraege_[nummer].wert;
    }

private:
    struct Satz {
        std::uint64_t wort;
        const T* wert;
        const char* text;
        std::size_t laenge;
    };
    struct Gesucht {
        std::uint64_t wort;
        std::string_view name;
    };
    // The word itself: the index spreads it over the slots.
    struct Streuung {
        std::uint64_t operator()(const Gesucht& gesucht) const noexcept { return gesucht.wort; }
    };
    // Equal words of short names are equal names.
    struct Gleichheit {
        bool operator()(const std::vector<Satz>& saetze, const Gesucht& gesucht,
                        std::uint32_t nummer) const noexcept {
            const Satz& satz = saetze[nummer];
            if (satz.wort != gesucht.wort)
                return false;
            const std::string_view name = gesucht.name;
            return name.size() < sizeof(std::uint64_t) ||
                   (satz.laenge == name.size() && std::memcmp(satz.text, name.data(), name.size()) == 0);
        }
    };
    using Index = PlatzIndex<std::vector<Satz>, Streuung, Gleichheit>;

    // A name below eight bytes: its bytes (the first at the lowest byte) and its length + 1 in the
    // top byte. A longer name: a hash of its first
    // and last bytes and its length, with the top bit set.
    static std::uint64_t wortVon(std::string_view name) noexcept {
        const char* p = name.data();
        const std::size_t n = name.size();
        if (n < sizeof(std::uint64_t)) {
            std::uint64_t bytes = 0;
            if (n >= 4) {
                // Two loads that overlap in the middle: the shared bytes land on the same places.
                bytes = textstreuwert::lade32(p) | (textstreuwert::lade32(p + n - 4) << (8 * (n - 4)));
            } else if (n > 0) {
                const auto byte = [p](std::size_t i) {
                    return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
                };
                bytes = byte(0) | byte(n / 2) | byte(n - 1);
            }
            return bytes | (static_cast<std::uint64_t>(n + 1) << 56);
        }
        // The first, the last and the next-to-last eight bytes and the length: the names of a
        // table differ there (a path ends in its field's name), and equal words only cost a
        // text compare.
        const std::uint64_t mitte = n >= 16 ? textstreuwert::lade64(p + n - 16) : 0;
        std::uint64_t hash = (textstreuwert::lade64(p) ^ n) * 0x9E3779B97F4A7C15ULL;
        hash = (hash ^ mitte) * 0xC2B2AE3D27D4EB4FULL;
        hash = (hash ^ textstreuwert::lade64(p + n - 8)) * 0x165667B19E3779F9ULL;
        return (hash ^ (hash >> 29)) | (std::uint64_t{1} << 63);
    }

    std::vector<Satz> eintraege_;
    Index index_;
};

} // namespace vindelrules_39_0
