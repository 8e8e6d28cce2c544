/*
 * Rebuilds the permitted character set from the bytes of ISO-8859-15 and holds the module's set
 * against it. The helper turns a byte into its code point, and the first test compares the
 * complete sets. The second test probes single values on both sides of the borders, without that
 * helper.
 */
#include "tarq_50_2020/ErlaubteZeichen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {

// ISO-8859-15 differs from ISO-8859-1 in eight positions (published code table).
std::uint16_t iso8859_15(std::uint8_t byte) {
    static const std::map<std::uint8_t, std::uint16_t> abweichungen = {
        {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
        {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
    };
    const auto it = abweichungen.find(byte);
    return it == abweichungen.end() ? byte : it->second;
}

TEST(ErlaubteZeichen, SindDieDruckbarenZeichenVonIso8859_15OhneFuenf) {
    const auto zeichen = tarq_50_2020::erlaubteZeichen();
    // Bytes 0x20 to 0x7E give 95 characters, 0xA0 to 0xFF less five give 91; with LF and CR that
    // makes 188.
    EXPECT_EQ(zeichen.size(), 188u);

    vindelrules_39_0::ErlaubteZeichenMenge erwartet = {0x000A, 0x000D};
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte >= 0x7F && byte < 0xA0)
            continue; // control characters
        if (byte == 0xA0 || byte == 0xA9 || byte == 0xAD || byte == 0xB6 || byte == 0xB7)
            continue; // no-break space, copyright, soft hyphen, pilcrow, middle dot
        erwartet.insert(iso8859_15(static_cast<std::uint8_t>(byte)));
    }
    EXPECT_EQ(zeichen, erwartet);
}

TEST(ErlaubteZeichen, Randfaelle) {
    const auto zeichen = tarq_50_2020::erlaubteZeichen();
    // 0x00A4 is refused because byte 0xA4 means 0x20AC here.
    for (std::uint16_t nicht : {0x0009, 0x00A0, 0x00A9, 0x00AD, 0x00B6, 0x00B7, 0x00A4, 0x007F, 0x2013})
        EXPECT_FALSE(zeichen.count(nicht)) << std::hex << nicht;
    for (std::uint16_t doch : {0x000A, 0x000D, 0x0020, 0x007E, 0x20AC, 0x0160, 0x00FF, 0x00E4, 0x00DF})
        EXPECT_TRUE(zeichen.count(doch)) << std::hex << doch;
}

} // namespace
