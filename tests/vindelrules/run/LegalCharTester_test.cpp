#include "vindelrules/run/LegalCharTester.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {
namespace {

struct Fall {
    const char* name;
    const char* wert;
    bool erlaubt;
};

// The case as its test name.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.name;
}

class LegalCharTesterTest : public ::testing::TestWithParam<Fall> {
protected:
    // a, b, c, the blank, U+00E4 and U+20AC.
    ErlaubteZeichenMenge zeichen{'a', 'b', 'c', ' ', 0x00E4, 0x20AC};
    // Its members below 128, as a provider keeps them beside the set.
    ErlaubteAsciiZeichen ascii = [] {
        ErlaubteAsciiZeichen bits;
        for (const char c : {'a', 'b', 'c', ' '})
            bits.set(static_cast<std::size_t>(c));
        return bits;
    }();
};

const Fall FAELLE[] = {
    {"leer", "", true},
    {"ascii", "abc cba", true},
    {"zweiUndDreiByte", "a\xC3\xA4\xE2\x82\xAC", true},
    {"letztesZeichenFremd", "abcd", false},
    {"erstesZeichenFremd", "dabc", false},
    {"fremdesZweiByteZeichen", "a\xC3\xB6", false},
    {"vierByteZeichen", "a\xF0\x9F\x98\x80", false},
    {"folgebyteAlsAnfang", "a\x80", false},
    {"abgeschnitten", "a\xE2\x82", false},
    {"falschesFolgebyte", "\xC3\x41", false},
    {"steuerzeichen", "ab\x7F", false},
};

TEST_P(LegalCharTesterTest, AcceptsOnlyCharactersOfTheSet) {
    const LegalCharTester tester(&zeichen);
    EXPECT_EQ(tester.pruefeZeichen(GetParam().wert), GetParam().erlaubt);
}

TEST_P(LegalCharTesterTest, TheAsciiTableGivesTheSameAnswers) {
    const LegalCharTester tester(&zeichen, &ascii);
    EXPECT_EQ(tester.pruefeZeichen(GetParam().wert), GetParam().erlaubt);
}

INSTANTIATE_TEST_SUITE_P(Werte, LegalCharTesterTest, ::testing::ValuesIn(FAELLE));

// The ASCII table is read several bytes a step: a character that is not an allowed ASCII one must
// be found at every position of a run, before, inside and after the steps.
TEST_F(LegalCharTesterTest, TheAsciiTableFindsEveryCharacterOfLongRuns) {
    const LegalCharTester tester(&zeichen, &ascii);
    const struct {
        const char* zeichen;
        bool erlaubt;
    } einschuebe[] = {
        {"d", false}, {"\x7F", false}, {"\xC3\xA4", true}, {"\xC3\xB6", false}, {"\x80", false}};
    for (std::size_t laenge = 0; laenge <= 26; ++laenge) {
        const std::string lauf(laenge, 'a');
        EXPECT_TRUE(tester.pruefeZeichen(lauf)) << laenge;
        for (std::size_t position = 0; position <= laenge; ++position)
            for (const auto& einschub : einschuebe) {
                const std::string wert = lauf.substr(0, position) + einschub.zeichen + lauf.substr(position);
                EXPECT_EQ(tester.pruefeZeichen(wert), einschub.erlaubt)
                    << laenge << " " << position << " " << einschub.zeichen;
            }
    }
}

// The marker of an undecodable sequence must not make the walk stand still.
TEST(LegalCharTesterGrenzen, BrokenBytesAreRefusedEvenIfTheSetHoldsTheMarker) {
    ErlaubteZeichenMenge mitMarker{'a', 0xFFFF};
    const LegalCharTester tester(&mitMarker);
    EXPECT_FALSE(tester.pruefeZeichen("a\xFF"));
}

TEST(LegalCharTesterGrenzen, CopiesShareTheSet) {
    ErlaubteZeichenMenge zeichen{'a'};
    const LegalCharTester tester(&zeichen);
    const LegalCharTester kopie = tester;
    zeichen.insert('b');
    EXPECT_TRUE(kopie.pruefeZeichen("ab"));
}

// The tester keeps a byte table made from the owner's ASCII table: a change of the owner's table
// after the tester was made, and a copy made before it, must answer by the table as it is now.
TEST(LegalCharTesterGrenzen, ChangesOfTheAsciiTableAreSeenAtOnce) {
    ErlaubteZeichenMenge zeichen{'a', 'b'};
    ErlaubteAsciiZeichen ascii;
    ascii.set('a');
    ascii.set('b');
    const LegalCharTester tester(&zeichen, &ascii);
    const LegalCharTester kopie = tester;
    EXPECT_TRUE(tester.pruefeZeichen("ab"));
    ascii.reset('b');
    zeichen.erase('b');
    EXPECT_FALSE(tester.pruefeZeichen("ab"));
    EXPECT_FALSE(kopie.pruefeZeichen("ab"));
    ascii.set('c');
    zeichen.insert('c');
    EXPECT_TRUE(tester.pruefeZeichen("ac"));
    EXPECT_TRUE(kopie.pruefeZeichen("ca"));
}

TEST(LegalCharTesterGrenzen, NullSetIsRefused) {
    EXPECT_THROW(LegalCharTester(nullptr), std::invalid_argument);
}

} // namespace
} // namespace vindelrules_39_0
