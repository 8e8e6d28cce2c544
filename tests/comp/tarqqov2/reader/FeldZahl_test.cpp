#include "comp/tarqqov2/reader/FeldZahl.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "util/Convert.h"

namespace tarq::qov2 {
namespace {

struct Zahlfall {
    const char* name;
    // As the parser hands the attribute over, and as UTF-8.
    std::u16string text;
    std::string utf8;
    // Whether it is read without a text of its own.
    bool schlicht;
};

void PrintTo(const Zahlfall& fall, std::ostream* out) {
    *out << fall.name;
}

// What the reader did with every such text before: tarq::util::toInt on the UTF-8 text.
std::optional<int> alsToInt(const std::string& text) {
    try {
        return tarq::util::toInt(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<int> wertVon(const FeldZahl& zahl) {
    try {
        return zahl.wert();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Reads the text as the reader does: plain, or else its UTF-8 text.
void lies(FeldZahl& zahl, const Zahlfall& fall) {
    if (!zahl.liesSchlicht(fall.text.c_str())) {
        zahl.setzeText() = fall.utf8;
    }
}

class FeldZahlFaelle : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(FeldZahlFaelle, AnswersNumberAndTextAsTheTextItself) {
    const Zahlfall& fall = GetParam();
    FeldZahl zahl;
    EXPECT_EQ(zahl.liesSchlicht(fall.text.c_str()), fall.schlicht);
    lies(zahl, fall);
    EXPECT_EQ(wertVon(zahl), alsToInt(fall.utf8));
    EXPECT_EQ(zahl.text(), fall.utf8);

    // Taken over into a record that held a plain number before, and one that held a text.
    for (const char16_t* vorher : {u"5", u"+5"}) {
        FeldZahl satz;
        lies(satz, Zahlfall{"vorher", vorher, "+5", false});
        satz.uebernimm(zahl);
        EXPECT_EQ(wertVon(satz), alsToInt(fall.utf8));
        EXPECT_EQ(satz.text(), fall.utf8);
    }
    // A number that is not given (cleared) is the empty text, whatever was read before.
    zahl.clear();
    EXPECT_EQ(wertVon(zahl), std::nullopt);
    EXPECT_EQ(zahl.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FeldZahlFaelle,
    ::testing::Values(
        Zahlfall{"Zero", u"0", "0", true}, Zahlfall{"One", u"1", "1", true},
        Zahlfall{"Twelve", u"12", "12", true}, Zahlfall{"NineDigits", u"999999999", "999999999", true},
        Zahlfall{"TenDigits", u"1000000000", "1000000000", false},
        Zahlfall{"LargestInt", u"2147483647", "2147483647", false},
        Zahlfall{"BeyondInt", u"2147483648", "2147483648", false},
        Zahlfall{"FarBeyondInt", u"99999999999999999999", "99999999999999999999", false},
        Zahlfall{"LeadingZero", u"01", "01", false}, Zahlfall{"TwoZeros", u"00", "00", false},
        Zahlfall{"ZerosBeforeNineDigits", u"000999999999", "000999999999", false},
        Zahlfall{"Plus", u"+1", "+1", false}, Zahlfall{"Minus", u"-1", "-1", false},
        Zahlfall{"MinusZero", u"-0", "-0", false},
        Zahlfall{"SmallestInt", u"-2147483648", "-2147483648", false}, Zahlfall{"SignOnly", u"-", "-", false},
        Zahlfall{"TwoSigns", u"+-1", "+-1", false}, Zahlfall{"LeadingBlank", u" 1", " 1", false},
        Zahlfall{"TrailingBlank", u"1 ", "1 ", false}, Zahlfall{"Empty", u"", "", false},
        Zahlfall{"Letter", u"x", "x", false}, Zahlfall{"DigitThenLetter", u"1x", "1x", false},
        Zahlfall{"Decimal", u"1.0", "1.0", false}, Zahlfall{"Hexadecimal", u"0x1", "0x1", false},
        Zahlfall{"ArabicIndicDigit", u"\u0661", "\xD9\xA1", false},
        Zahlfall{"FullwidthDigit", u"\uFF11", "\xEF\xBC\x91", false},
        Zahlfall{"DigitBehindNonAscii", u"1\u00E4", "1\xC3\xA4", false}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(FeldZahlTest, ANullTextIsNotPlainAndChangesNothing) {
    FeldZahl zahl;
    ASSERT_TRUE(zahl.liesSchlicht(u"7"));
    EXPECT_FALSE(zahl.liesSchlicht(nullptr));
    EXPECT_EQ(zahl.wert(), 7);
    EXPECT_EQ(zahl.text(), "7");
}

} // namespace
} // namespace tarq::qov2
