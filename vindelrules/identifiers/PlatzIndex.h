#pragma once

#include "vindelrules/identifiers/TextStreuwert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vindelrules_39_0 {

// The open-addressed index of the in-memory tables of a run: it maps keys to the numbers of
// entries that the owner keeps in a store of its own (a vector, blocks, ...), so that the entries
// never move for the index's sake and the index itself is small.
//
// A power-of-two array of slots, at most half of it taken, probed linearly. A slot holds the
// entry's number and 32 bits of its key's hash: the slot of a key follows from those bits, they
// decide most comparisons, and growing re-sorts the slots without asking the entries again.
//
// Streuung: std::uint64_t operator()(const Schluessel&) const, the hash of every key type asked
// with (TextStreuwert.h has the helpers); equal keys must give equal hashes. Gleichheit: bool
// operator()(const Eintraege&, const Schluessel&, std::uint32_t nummer) const, the key equals
// the entry of that number. Both are stateless, so that an index can move with its owner.
template <class Eintraege, class Streuung, class Gleichheit> class PlatzIndex {
public:
    // The answer for a key without an entry.
    static constexpr std::uint32_t KEINE = std::numeric_limits<std::uint32_t>::max();

    // kleinsteGroesse: the slots of the first array, rounded up to a power of two.
    explicit PlatzIndex(std::size_t kleinsteGroesse = 16) {
        while (kleinsteGroesse_ < kleinsteGroesse)
            kleinsteGroesse_ *= 2;
    }

    // Room for this many entries in all before the index grows again.
    void reserviere(std::size_t anzahl) {
        if (2 * anzahl > plaetze_.size())
            wachse(anzahl);
    }

    // The number of the entry equal to the key; KEINE without one.
    template <class Schluessel>
    std::uint32_t finde(const Eintraege& eintraege, const Schluessel& schluessel) const {
        return finde(eintraege, schluessel, Streuung{}(schluessel));
    }
    // The same with the key's hash computed by the caller.
    template <class Schluessel>
    std::uint32_t finde(const Eintraege& eintraege, const Schluessel& schluessel,
                        std::uint64_t streuwert) const {
        if (anzahl_ == 0)
            return KEINE;
        const std::uint32_t pruef = pruefwert(streuwert);
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t i = pruef & maske;; i = (i + 1) & maske) {
            const Platz& platz = plaetze_[i];
            if (platz.nummer == 0)
                return KEINE;
            if (platz.pruef == pruef && Gleichheit{}(eintraege, schluessel, platz.nummer - 1))
                return platz.nummer - 1;
        }
    }

    // The number of the entry equal to the key. Without one the key is taken in as the entry
    // numbered nummer (the one the owner stores next) and nummer is the answer; an existing
    // entry keeps its place, so the first entry of a key wins.
    template <class Schluessel>
    std::uint32_t trageEin(const Eintraege& eintraege, const Schluessel& schluessel, std::uint32_t nummer) {
        return trageEin(eintraege, schluessel, Streuung{}(schluessel), nummer);
    }
    template <class Schluessel>
    std::uint32_t trageEin(const Eintraege& eintraege, const Schluessel& schluessel, std::uint64_t streuwert,
                           std::uint32_t nummer) {
        if (2 * (anzahl_ + 1) > plaetze_.size())
            wachse(anzahl_ + 1);
        const std::uint32_t pruef = pruefwert(streuwert);
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t i = pruef & maske;; i = (i + 1) & maske) {
            Platz& platz = plaetze_[i];
            if (platz.nummer == 0) {
                platz = Platz{nummer + 1, pruef};
                ++anzahl_;
                return nummer;
            }
            if (platz.pruef == pruef && Gleichheit{}(eintraege, schluessel, platz.nummer - 1))
                return platz.nummer - 1;
        }
    }

    // Forgets every key; the slots stay for the next entries.
    void leere() {
        if (anzahl_ != 0)
            std::fill(plaetze_.begin(), plaetze_.end(), Platz{});
        anzahl_ = 0;
    }

    std::size_t size() const { return anzahl_; }
    std::size_t anzahlPlaetze() const { return plaetze_.size(); }

private:
    struct Platz {
        // The entry's number + 1; 0 in a free slot.
        std::uint32_t nummer = 0;
        std::uint32_t pruef = 0;
    };

    // The top half of a product takes every bit of the hash into account, so that a hash whose
    // low bits are weak (a multiple of a short name's bytes) still spreads over the slots.
    static std::uint32_t pruefwert(std::uint64_t streuwert) {
        return static_cast<std::uint32_t>((streuwert * textstreuwert::FAKTOR) >> 32);
    }

    void wachse(std::size_t mindestAnzahl) {
        std::size_t groesse = std::max(plaetze_.size(), kleinsteGroesse_);
        while (groesse < 2 * mindestAnzahl)
            groesse *= 2;
        if (groesse == plaetze_.size())
            return;
        std::vector<Platz> alt(groesse);
        alt.swap(plaetze_);
        const std::size_t maske = plaetze_.size() - 1;
        for (const Platz& platz : alt) {
            if (platz.nummer == 0)
                continue;
            std::size_t i = platz.pruef & maske;
            while (plaetze_[i].nummer != 0)
                i = (i + 1) & maske;
            plaetze_[i] = platz;
        }
    }

    std::vector<Platz> plaetze_;
    std::size_t anzahl_ = 0;
    std::size_t kleinsteGroesse_ = 1;
};

} // namespace vindelrules_39_0
