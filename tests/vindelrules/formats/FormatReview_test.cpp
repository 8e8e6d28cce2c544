// Edges the main tables leave open: number checks with a sign before leading zeros or before
// too many digits and with a value that is not valid UTF-8; shortening texts that hold
// four-byte characters or bytes outside UTF-8.

#include "tests/vindelrules/formats/FormatTestHilfen.h"
#include "tests/vindelrules/formats/WertTransformationTestFeld.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/formats/Konvertierungsart.h"
#include "vindelrules/formats/WertTransformationen.h"

#include <gtest/gtest.h>

#include <string>

namespace vindelrules_39_0::test {
namespace {

TEST(FormatReviewZahl, SignedValuesAndBytesOutsideUtf8) {
    // Money with cents: sign and zero allowed, 5 digits before the separator, exactly 2 places.
    const FormatDefinitionZahl format(FormatDatenZahl{true, true, false, 5, 2, 2, -1, 0, -1, 8, 1, "", ""});
    Darstellungseinstellungen einstellungen;
    einstellungen.setze("DezimalTrenner", ",");
    const DarstellungsInformation komma(',', einstellungen, 2020);
    const struct {
        const char* wert;
        const char* key; // empty: valid
    } faelle[] = {
        {"-0,50", ""},
        {"-00,50", "zahlHatFuehrendeNullen"},
        {"-123456,00", "zahlZuvieleVorkommastellen"},
        {"12\xff,00", "zahlHatUngueltigeZeichen"},
    };
    for (const auto& fall : faelle) {
        Pruefung pruefung(&komma);
        EXPECT_EQ(format.pruefe(pruefung.mitWert(fall.wert), nullptr), *fall.key == '\0' ? 0 : 1)
            << fall.wert;
        EXPECT_EQ(pruefung.id(), fall.key) << fall.wert;
    }
}

TEST(FormatReviewTruncate, CountsFourByteCharactersAndKeepsBytesOutsideUtf8) {
    const WertTransformationTestFeld quelle("/A/text", "String");
    const KonvertierungsInformation kuerzen(Konvertierungsart::TRUNCATE);
    const std::string emoji = "AB\xF0\x9F\x98\x80"
                              "CDEF"; // 7 characters, 10 bytes
    const std::string kaputt = "A\xFF"
                               "BCDEF"; // not UTF-8: counted in bytes
    const struct {
        std::string wert;
        int maxLaenge;
        std::string erwartet;
    } faelle[] = {
        {emoji, 7, emoji},
        {emoji, 4,
         "AB\xF0\x9F\x98\x80"
         "C"},
        {kaputt, 7, kaputt},
        {kaputt, 3,
         "A\xFF"
         "B"},
    };
    for (const auto& fall : faelle) {
        WertTransformationTestFeld ziel("/A/kurz", "String");
        ziel.setze("MaxLaenge", fall.maxLaenge);
        EXPECT_EQ(wertTransformationFuer("String")->transformiere(fall.wert, kuerzen, quelle, ziel),
                  fall.erwartet)
            << fall.maxLaenge;
    }
}

} // namespace
} // namespace vindelrules_39_0::test
