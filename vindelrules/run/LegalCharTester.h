#pragma once

#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <array>
#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

// Decides whether a field value consists only of the characters the data kind allows. One
// tester serves one validation run; the set belongs to the run's metadata provider and must
// outlive the tester. Copies share the set.
class LegalCharTester {
public:
    // Throws std::invalid_argument for a null set. ascii, when given, holds the set's members
    // below 128 and is kept in step with it by the set's owner; the tester then reads an ASCII
    // character there instead of in the set.
    explicit LegalCharTester(const ErlaubteZeichenMenge* erlaubt,
                             const ErlaubteAsciiZeichen* ascii = nullptr);
    virtual ~LegalCharTester() = default;

    // True when every character of the value (UTF-8, decoded into 16-bit code points) is in the
    // set; the empty value is allowed. A value that is not decodable (broken bytes, four-byte
    // characters) is never allowed.
    bool pruefeZeichen(const std::string& wert) const;

private:
    // The ASCII table as one byte a byte value: what the table said when it was copied last.
    // ERLAUBT has a bit of its own, so that the kinds of several bytes can be joined.
    enum ByteArt : std::uint8_t { VERBOTEN = 0, ERLAUBT = 1, KEIN_ASCII = 2 };
    void kopiereAsciiTabelle() const;

    const ErlaubteZeichenMenge* erlaubt;
    const ErlaubteAsciiZeichen* ascii;
    // The state of *ascii the byte table was made from; compared on every call, so that a change
    // of the owner's table is seen at once.
    mutable ErlaubteAsciiZeichen asciiStand;
    mutable std::array<std::uint8_t, 256> byteArt{};
};

} // namespace vindelrules_39_0
