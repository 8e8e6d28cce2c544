#pragma once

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
// Open addressing with linear probing over a power-of-two array of small slots, at most half
// full, so that a question reads one slot line or two and nothing else until a hit: a name of at
// most seven bytes is packed with its length into the slot's word, so its probes compare integers
// and never touch a text; the word of a longer name is its hash with the top bit set (a short
// name's top byte is its length, below 8), and only on an equal word are length and bytes
// compared. The names are viewed, not copied: their texts must outlive the index.
template <class T> class NamenIndex {
public:
    using Eintrag = std::pair<std::string_view, const T*>;

    NamenIndex() = default;
    // A name given more than once keeps its first record; a null record is left out (its name
    // answers null as an unknown one does).
    explicit NamenIndex(const std::vector<Eintrag>& eintraege) {
        std::size_t groesse = 16;
        while (groesse < 2 * eintraege.size())
            groesse *= 2;
        plaetze_.assign(groesse, Platz{});
        maske_ = groesse - 1;
        for (const auto& [name, wert] : eintraege) {
            if (wert == nullptr)
                continue;
            const std::uint64_t wort = wortVon(name);
            std::size_t i = static_cast<std::size_t>(streuung(wort)) & maske_;
            while (plaetze_[i].wert != nullptr && !gleich(plaetze_[i], wort, name))
                i = (i + 1) & maske_;
            if (plaetze_[i].wert == nullptr)
                plaetze_[i] = Platz{wort, wert, name.data(), name.size()};
        }
    }

    // The record given with this name; null for any other text.
    const T* finde(std::string_view name) const noexcept {
        if (plaetze_.empty())
            return nullptr;
        const std::uint64_t wort = wortVon(name);
        std::size_t i = static_cast<std::size_t>(streuung(wort)) & maske_;
        if (name.size() < sizeof(std::uint64_t)) {
            // The word is the name: equal words, equal names. An empty slot's word is no name's.
            for (;; i = (i + 1) & maske_) {
                const Platz& platz = plaetze_[i];
                if (platz.wort == wort)
                    return platz.wert;
                if (platz.wert == nullptr)
                    return nullptr;
            }
        }
        for (;; i = (i + 1) & maske_) {
            const Platz& platz = plaetze_[i];
            if (platz.wert == nullptr)
                return nullptr;
            if (gleich(platz, wort, name))
                return platz.wert;
        }
    }

private:
    struct Platz {
        // Zero in an empty slot, which no name's word is (see wortVon).
        std::uint64_t wort = 0;
        const T* wert = nullptr;
        const char* text = nullptr;
        std::size_t laenge = 0;
    };

    // A name below eight bytes: its bytes (the first at the lowest byte) and its length in the top
    // byte, with one more so that no name's word is zero, the word of an empty slot. A longer
    // name: a hash of its first and last bytes and its length, with the top bit set.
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

    // Spreads a word over the slot numbers (a short name's bytes alone would crowd the low ones).
    static std::uint64_t streuung(std::uint64_t wort) noexcept {
        wort *= 0x9E3779B97F4A7C15ULL;
        return wort ^ (wort >> 32);
    }

    static bool gleich(const Platz& platz, std::uint64_t wort, std::string_view name) noexcept {
        if (platz.wort != wort)
            return false;
        return name.size() < sizeof(std::uint64_t) ||
               (platz.laenge == name.size() && std::memcmp(platz.text, name.data(), name.size()) == 0);
    }

    std::vector<Platz> plaetze_;
    std::size_t maske_ = 0;
};

} // namespace vindelrules_39_0
