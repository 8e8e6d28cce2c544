/*
 * Pins down how numbers, texts and dates behave when they carry flags for empty, not evaluable,
 * possibly larger and possibly smaller. Number cases sit in tables: a loop builds or computes each
 * value, and a shared helper compares its fraction text and three flags with the expected row. A
 * small format stub supplies the field type and sign setting that decide the flags of an empty
 * number field. Further tests cover invalid numbers, comparisons that ignore flags, the ordering
 * used for number sets, and the joining and equality of texts and dates.
 */
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/values/QOVDate.h"
#include "vindelrules/values/QOVRationalNumber.h"
#include "vindelrules/values/QOVString.h"

#include <boost/any.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

using namespace vindelrules_39_0;

namespace {

// A field format that answers only its type and the "Vorzeichen" property.
class TestFormat : public IFormatDefinition {
public:
    // The setting is a boost::any so that a test can pass a bool, a value of another type or
    // nothing.
    TestFormat(int typ, boost::any vorzeichen) : typ(typ), vorzeichen(std::move(vorzeichen)) {}
    int pruefe(const FormatPruefKontext&, const IMetaDataValidierung*) const override { return 0; }
    // The result is a reference, so the answer has to be an object that outlives the call, not a
    // temporary.
    const boost::any& getWert(const std::string& schluessel) const override {
        return schluessel == "Vorzeichen" ? vorzeichen : keinWert;
    }
    std::string nullWert(const IMetaDataValidierung*, const Darstellungseinstellungen&) const override {
        return "";
    }
    int getTyp() const override { return typ; }
    int vergleiche(const std::string&, const std::string&) const override { return 0; }

private:
    int typ;
    boost::any vorzeichen;
};

// The fraction text is compared literally, so an unreduced zero such as 0/100 differs from 0 here
// although both are equal as numbers.
struct Erwartet {
    const char* wert; // fraction text
    bool u;           // nichtAuswertbar
    bool g;           // vielleichtGroesser
    bool k;           // vielleichtKleiner
};

// Uses EXPECT rather than ASSERT, so one run reports every differing part of a value; the case
// name tells which table row failed.
void pruefe(const QOVRationalNumber& ist, const Erwartet& soll, const std::string& fall) {
    EXPECT_EQ(ist.getWert().toBruchString(), soll.wert) << fall;
    EXPECT_EQ(ist.istNichtAuswertbar(), soll.u) << fall;
    EXPECT_EQ(ist.istVielleichtGroesser(), soll.g) << fall;
    EXPECT_EQ(ist.istVielleichtKleiner(), soll.k) << fall;
}

// The parameters run g, k, u because most cases need only the first ones, while the constructor
// takes u, g, k. So zahl("3", false, true) is a 3 that may be smaller.
QOVRationalNumber zahl(const char* text, bool g = false, bool k = false, bool u = false) {
    return QOVRationalNumber(RationalNumber(std::string_view(text)), u, g, k);
}

TEST(QOVRationalNumber, Constants) {
    EXPECT_TRUE(QOVRationalNumber::UNGUELTIG.istUngueltig());
    EXPECT_FALSE(QOVRationalNumber::UNGUELTIG.istNichtAuswertbar());
    EXPECT_FALSE(QOVRationalNumber::UNGUELTIG.istVielleichtGroesser());
    EXPECT_FALSE(QOVRationalNumber::UNGUELTIG.istVielleichtKleiner());
    pruefe(QOVRationalNumber::NICHT_AUSWERTBAR, {"0", true, false, false}, "NICHT_AUSWERTBAR");
    pruefe(QOVRationalNumber::NULL_UNSICHER, {"0", false, true, true}, "NULL_UNSICHER");
    pruefe(QOVRationalNumber("0.19"), {"19/100", false, false, false}, "constant text");
}

TEST(QOVRationalNumber, ReadsFieldValuesWithTheFlagsOfTheField) {
    const TestFormat ohneVorzeichen(FormatTyp::ZAHL, false);
    const TestFormat mitVorzeichen(FormatTyp::ZAHL, true);
    const TestFormat zahlOhneAngabe(FormatTyp::ZAHL, boost::any());
    // The setting must be a bool; an int 1 is no answer.
    const TestFormat zahlMitInt(FormatTyp::ZAHL, 1);
    const TestFormat text(FormatTyp::STRING, false);
    const QOVString leer = QOVString::LEER;
    const QOVString leerUndNichtAuswertbar("", true, true);
    // An empty field reads as 0 that may be larger. It may also be smaller, unless a number format
    // rules out a sign; a missing or wrongly typed setting counts as no sign. Without a format, or
    // with a text format, both directions stay open. A field that is not evaluable reads as 0 even
    // if it holds the text 5, and gets the direction flags only if it is empty too.
    const struct {
        const char* name;
        QOVString feld;
        const IFormatDefinition* format;
        Erwartet soll;
    } faelle[] = {
        {"present", QOVString("12,50", false, false), &ohneVorzeichen, {"25/2", false, false, false}},
        {"empty, no sign", leer, &ohneVorzeichen, {"0", false, true, false}},
        {"empty, sign", leer, &mitVorzeichen, {"0", false, true, true}},
        {"empty, number format without setting", leer, &zahlOhneAngabe, {"0", false, true, false}},
        {"empty, setting of wrong type", leer, &zahlMitInt, {"0", false, true, false}},
        {"empty, no format", leer, nullptr, {"0", false, true, true}},
        {"empty, text format", leer, &text, {"0", false, true, true}},
        {"not evaluable", QOVString::NICHT_AUSWERTBAR, &mitVorzeichen, {"0", true, false, false}},
        {"not evaluable with text", QOVString("5", false, true), nullptr, {"0", true, false, false}},
        {"not evaluable and empty, no sign",
         leerUndNichtAuswertbar,
         &ohneVorzeichen,
         {"0", true, true, false}},
        {"not evaluable and empty, sign", leerUndNichtAuswertbar, &mitVorzeichen, {"0", true, true, true}},
    };
    for (const auto& fall : faelle) {
        pruefe(QOVRationalNumber(fall.feld, fall.format), fall.soll, fall.name);
    }
}

TEST(QOVRationalNumber, ArithmeticPropagatesFlags) {
    using Q = QOVRationalNumber;
    const Q leerG = zahl("0", true);        // empty field, no sign allowed
    const Q leerGK = zahl("0", true, true); // empty field, sign allowed
    const Q fuenf = zahl("5");
    // The flags follow the direction in which an operand may move. Subtracting a value that may be
    // larger gives a result that may be smaller, so 5 - (0,G) is (5,K), and a negative factor
    // swaps the two flags. For abs(-3,G) the operand may rise to -1, giving 1, or to 10, giving
    // 10, so both flags are set. The lambdas hold the operands above by reference, which works
    // because the loop runs in the same scope.
    const struct {
        const char* name;
        std::function<Q()> rechnung;
        Erwartet soll;
    } faelle[] = {
        {"(0,G) - 5", [&] { return leerG - fuenf; }, {"-5", false, true, false}},
        {"5 - (0,G)", [&] { return fuenf - leerG; }, {"5", false, false, true}},
        {"(0,G) + (3,K)", [&] { return leerG + zahl("3", false, true); }, {"3", false, true, true}},
        {"(0,G) * 0.19", [&] { return leerG * Q("0.19"); }, {"0/100", false, true, false}},
        {"(0,G) * -1", [&] { return leerG * Q("-1"); }, {"0", false, false, true}},
        {"(2,G) * (3,G)", [&] { return zahl("2", true) * zahl("3", true); }, {"6", false, true, false}},
        {"(2,G) * (3,K)", [&] { return zahl("2", true) * zahl("3", false, true); }, {"6", false, true, true}},
        {"(4,G) / 2", [&] { return zahl("4", true) / Q("2"); }, {"2", false, true, false}},
        {"10 / (2,G)", [&] { return Q("10") / zahl("2", true); }, {"5", false, false, true}},
        // A negative divisor that may be larger may cross zero.
        {"10 / (-2,G)", [&] { return Q("10") / zahl("-2", true); }, {"-5", false, true, true}},
        {"abs(0,G,K)", [&] { return leerGK.abs(); }, {"0", false, true, false}},
        {"abs(-3,G)", [&] { return zahl("-3", true).abs(); }, {"3", false, true, true}},
        {"abs(3,K)", [&] { return zahl("3", false, true).abs(); }, {"3", false, true, true}},
        {"max((3,K),(5,G))",
         [&] { return zahl("3", false, true).max(zahl("5", true)); },
         {"5", false, true, false}},
        {"min((3,K),(5,G))",
         [&] { return zahl("3", false, true).min(zahl("5", true)); },
         {"3", false, false, true}},
        {"max tie takes b",
         [&] { return zahl("2", true).max(zahl("2", false, true)); },
         {"2", false, true, true}},
        {"min tie takes b",
         [&] { return zahl("2", true).min(zahl("2", false, true)); },
         {"2", false, false, true}},
        {"U + 2", [&] { return Q::NICHT_AUSWERTBAR + Q("2"); }, {"2", true, false, false}},
        {"2 * U", [&] { return Q("2") * Q::NICHT_AUSWERTBAR; }, {"0", true, false, false}},
        {"runden", [&] { return zahl("2.345", true).runden(2); }, {"47/20", false, true, false}},
        {"aufrunden",
         [&] { return zahl("-2.341", false, true).aufrunden(2); },
         {"-117/50", false, false, true}},
        {"abrunden", [&] { return zahl("2.349").abrunden(2); }, {"117/50", false, false, false}},
    };
    for (const auto& fall : faelle) {
        pruefe(fall.rechnung(), fall.soll, fall.name);
    }
}

TEST(QOVRationalNumber, InvalidOperandOrZeroDivisorGivesUngueltig) {
    using Q = QOVRationalNumber;
    // All three flags are set on the dividend to show that the zero divisor clears them instead of
    // passing them on.
    const Q ungueltig = zahl("7", true, true, true) / Q("0");
    EXPECT_TRUE(ungueltig.istUngueltig());
    // UNGUELTIG whatever the operands' flags.
    EXPECT_FALSE(ungueltig.istNichtAuswertbar());
    EXPECT_FALSE(ungueltig.istVielleichtGroesser());
    EXPECT_TRUE((Q::NICHT_AUSWERTBAR / Q("0")).istUngueltig());
    EXPECT_FALSE((Q::NICHT_AUSWERTBAR / Q("0")).istNichtAuswertbar());
    // The invalid value stands on the left in some operations and on the right in others, since
    // either side alone must make the result invalid.
    for (const Q& ergebnis :
         {ungueltig + Q("1"), Q("1") - ungueltig, ungueltig * Q::NULL_UNSICHER, ungueltig.abs(),
          ungueltig.max(Q("1")), Q("1").min(ungueltig), ungueltig.runden(2)}) {
        EXPECT_TRUE(ergebnis.istUngueltig());
        EXPECT_FALSE(ergebnis.istVielleichtGroesser() || ergebnis.istVielleichtKleiner() ||
                     ergebnis.istNichtAuswertbar());
    }
    EXPECT_THROW((void)ungueltig.toLong(), std::runtime_error);
    // The check for negative places comes before the one for validity: an invalid value with 2
    // places is returned as invalid, with -1 it throws.
    EXPECT_THROW((void)ungueltig.runden(-1), std::runtime_error);
    // Both == and != are false with an invalid operand, so neither may be replaced by the negation
    // of the other.
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig != Q("1"));
}

TEST(QOVRationalNumber, ComparisonsIgnoreFlags) {
    EXPECT_TRUE(zahl("0", true) == QOVRationalNumber("0.00"));
    EXPECT_TRUE(zahl("1", false, true) < zahl("2", true));
    // A value that is not evaluable compares as its stored 0; code that cares about the flag has
    // to ask for it separately.
    EXPECT_TRUE(QOVRationalNumber::NICHT_AUSWERTBAR <= QOVRationalNumber("0"));
    // Cuts towards zero: rounding down would give -8.
    EXPECT_EQ(QOVRationalNumber("-7.9").toLong(), -7);
}

// An ordered set of numbers needs a strict weak order: an invalid value has one place of its own
// (before every valid value), so it neither hides nor stands for any number.
TEST(ZahlenOrdnung, InvalidValuesHaveAFixedPlaceInANumberSet) {
    const QOVRationalNumber& ungueltig = QOVRationalNumber::UNGUELTIG;
    const ZahlenOrdnung kleiner;
    // Irreflexive even for the invalid value; otherwise the container would not find it again as
    // equivalent to itself.
    EXPECT_FALSE(kleiner(ungueltig, ungueltig));
    EXPECT_TRUE(kleiner(ungueltig, QOVRationalNumber("-1000")));
    EXPECT_FALSE(kleiner(QOVRationalNumber("-1000"), ungueltig));
    EXPECT_TRUE(kleiner(QOVRationalNumber("2"), QOVRationalNumber("7")));
    EXPECT_FALSE(kleiner(zahl("7", true), QOVRationalNumber("7.00")));

    // 3 and 3,0 are equivalent under this order, and the multiset keeps both, hence four elements
    // and a count of 2 for the number 3.
    const std::multiset<QOVRationalNumber, ZahlenOrdnung> menge{
        QOVRationalNumber("7"), ungueltig, QOVRationalNumber("3"), QOVRationalNumber("3,0")};
    // ASSERT, because the next check dereferences begin() and must not run on an empty set.
    ASSERT_EQ(menge.size(), 4u);
    EXPECT_TRUE(menge.begin()->istUngueltig());
    EXPECT_EQ(menge.count(QOVRationalNumber("7")), 1u);
    EXPECT_EQ(menge.count(QOVRationalNumber("3")), 2u);
    EXPECT_EQ(menge.count(QOVRationalNumber("5")), 0u);
    EXPECT_EQ(menge.count(ungueltig), 1u);

    // With operator< alone the invalid element was equivalent to every number: a set of it held 7.
    const std::multiset<QOVRationalNumber, ZahlenOrdnung> nurUngueltig{ungueltig};
    EXPECT_EQ(nurUngueltig.count(QOVRationalNumber("7")), 0u);
}

TEST(QOVString, JoiningAndFlags) {
    const QOVString abc("abc", false, false);
    const QOVString s1 = QOVString::LEER + "abc";
    EXPECT_EQ(s1.getWert(), "abc");
    EXPECT_FALSE(s1.istLeer());
    EXPECT_TRUE((QOVString::LEER + "").istLeer());
    EXPECT_TRUE((QOVString::LEER + QOVString::LEER).istLeer());
    // One operand that is not empty is enough to clear the empty flag of the sum.
    EXPECT_FALSE((QOVString::LEER + abc).istLeer());
    // Unlike the empty flag, this one sticks: a single operand that is not evaluable, on either
    // side, marks the whole joined text.
    EXPECT_TRUE((QOVString::NICHT_AUSWERTBAR + "x").istNichtAuswertbar());
    EXPECT_TRUE((abc + QOVString::NICHT_AUSWERTBAR).istNichtAuswertbar());
    EXPECT_FALSE((abc + "d").istNichtAuswertbar());
    EXPECT_EQ((abc + QOVString("d", false, false)).getWert(), "abcd");

    // Equality looks at the text alone, so two constants with different flags are equal.
    EXPECT_TRUE(QOVString::LEER == QOVString::NICHT_AUSWERTBAR);
    EXPECT_TRUE(QOVString("ab", false, false) < abc);
    EXPECT_TRUE(QOVString("", false, false).istWertLeer());
    // The answer comes from the text, not from the flag: x is a value even when the field is
    // marked as empty.
    EXPECT_FALSE(QOVString("x", true, false).istWertLeer());
}

TEST(QOVDate, EqualInstantsCompareEqualWhateverTheFlags) {
    const boost::posix_time::ptime tag = boost::posix_time::time_from_string("2020-12-31 00:00:00");
    EXPECT_TRUE(QOVDate(tag, false, false) == QOVDate(tag, true, true));
    // One microsecond is enough for a difference, so the time of day takes part in the comparison
    // and not just the date.
    EXPECT_FALSE(QOVDate(tag, false, false) ==
                 QOVDate(tag + boost::posix_time::microseconds(1), false, false));
    // A default ptime is not_a_date_time as well, so the next line compares two unknown dates.
    // They are equal, in contrast to invalid numbers, which equal nothing, not even themselves.
    const QOVDate unbekannt(boost::posix_time::not_a_date_time, true, false);
    EXPECT_TRUE(unbekannt == QOVDate(boost::posix_time::ptime(), false, true));
    EXPECT_TRUE(unbekannt.istLeer());
    EXPECT_FALSE(unbekannt.istNichtAuswertbar());
}

} // namespace
