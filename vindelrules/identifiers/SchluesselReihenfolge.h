#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vindelrules_39_0 {

// The leading criteria of RtInternalIdentifier's key order packed into three words, so that most
// comparisons of a sort read integers: name length, index count and USB; the first two indices;
// the bytes of a name of at most eight characters, big-endian, when the occurrence has at most
// two indices (otherwise 0). Heads that differ order their occurrences as operator< does; equal
// heads leave the decision to operator<.
struct SortKopf {
    std::uint64_t laengen;
    std::uint64_t indizes;
    std::uint64_t name;
    std::size_t position;
};

// False when the name or the index count does not fit its field of the head.
bool baueSortKopf(const RtInternalIdentifier& vorkommen, std::size_t position, SortKopf& kopf);

// The positions 0 .. anzahl - 1 of the occurrences zugriff(i) in their key order (operator<),
// equal occurrences in the order given and only the first of them kept: what a stable sort of the
// positions by operator< followed by dropping the later of equal neighbours gives.
template <typename Zugriff>
std::vector<std::size_t> schluesselReihenfolge(std::size_t anzahl, Zugriff zugriff) {
    std::vector<std::size_t> reihenfolge;
    reihenfolge.reserve(anzahl);
    std::vector<SortKopf> koepfe(anzahl);
    bool gepackt = true;
    for (std::size_t i = 0; i < anzahl && gepackt; ++i)
        gepackt = baueSortKopf(zugriff(i), i, koepfe[i]);
    if (gepackt) {
        const auto vor = [&](const SortKopf& a, const SortKopf& b) {
            if (a.laengen != b.laengen)
                return a.laengen < b.laengen;
            if (a.indizes != b.indizes)
                return a.indizes < b.indizes;
            if (a.name != b.name)
                return a.name < b.name;
            return zugriff(a.position) < zugriff(b.position);
        };
        std::stable_sort(koepfe.begin(), koepfe.end(), vor);
        for (std::size_t i = 0; i < anzahl; ++i)
            if (i == 0 || vor(koepfe[i - 1], koepfe[i]))
                reihenfolge.push_back(koepfe[i].position);
        return reihenfolge;
    }
    for (std::size_t i = 0; i < anzahl; ++i)
        reihenfolge.push_back(i);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return zugriff(a) < zugriff(b); });
    reihenfolge.erase(std::unique(reihenfolge.begin(), reihenfolge.end(),
                                  [&](std::size_t a, std::size_t b) { return !(zugriff(a) < zugriff(b)); }),
                      reihenfolge.end());
    return reihenfolge;
}

} // namespace vindelrules_39_0
