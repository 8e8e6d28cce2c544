#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vindelrules_39_0 {

// A hash of names for the indexes of a run built in memory (never stored, never shown, so it
// may differ between platforms, unlike the fixed hash of IdentifierHash.h): the characters are
// read eight at a time, and a name of at most eight characters in at most two loads.
namespace textstreuwert {

constexpr std::uint64_t FAKTOR = 0x9e3779b97f4a7c15ULL;

inline std::uint64_t mische(std::uint64_t stand, std::uint64_t wert) {
    stand = (stand ^ wert) * FAKTOR;
    return stand ^ (stand >> 29);
}

inline std::uint64_t lade64(const char* zeichen) {
    std::uint64_t wort;
    std::memcpy(&wort, zeichen, sizeof wort);
    return wort;
}

inline std::uint64_t lade32(const char* zeichen) {
    std::uint32_t wort;
    std::memcpy(&wort, zeichen, sizeof wort);
    return wort;
}

// The characters of a text of at most eight as one word (the loads may overlap); two texts of
// the same length give the same word exactly when they are equal.
inline std::uint64_t kurzwort(const char* zeichen, std::size_t laenge) {
    if (laenge >= 4)
        return (lade32(zeichen) << 32) | lade32(zeichen + laenge - 4);
    if (laenge == 0)
        return 0;
    return (static_cast<std::uint64_t>(static_cast<unsigned char>(zeichen[0])) << 16) |
           (static_cast<std::uint64_t>(static_cast<unsigned char>(zeichen[laenge / 2])) << 8) |
           static_cast<unsigned char>(zeichen[laenge - 1]);
}

} // namespace textstreuwert

// The hash of the text mixed into the state.
inline std::uint64_t textStreuwert(std::uint64_t stand, const char* zeichen, std::size_t laenge) {
    using namespace textstreuwert;
    stand = mische(stand, laenge);
    if (laenge <= sizeof(std::uint64_t))
        return mische(stand, kurzwort(zeichen, laenge));
    for (std::size_t i = 0; i + sizeof(std::uint64_t) <= laenge; i += sizeof(std::uint64_t))
        stand = mische(stand, lade64(zeichen + i));
    return mische(stand, lade64(zeichen + laenge - sizeof(std::uint64_t)));
}

// Two texts of the given length are equal.
inline bool gleicheZeichen(const char* a, const char* b, std::size_t laenge) {
    using namespace textstreuwert;
    if (laenge <= sizeof(std::uint64_t))
        return kurzwort(a, laenge) == kurzwort(b, laenge);
    for (std::size_t i = 0; i + sizeof(std::uint64_t) <= laenge; i += sizeof(std::uint64_t))
        if (lade64(a + i) != lade64(b + i))
            return false;
    return lade64(a + laenge - sizeof(std::uint64_t)) == lade64(b + laenge - sizeof(std::uint64_t));
}

} // namespace vindelrules_39_0
