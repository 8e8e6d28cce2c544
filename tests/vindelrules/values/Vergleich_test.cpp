/*
 * Pins down how numbers, instants and texts are compared under an integer operator code. Numbers
 * give a three-way answer, 0 for holds, 1 for undecided and 2 for does not hold, while instants
 * and texts give a plain bool. In each group an operand without a usable value settles the answer
 * before the code is looked at, so even an unknown code passes then. With usable operands a code
 * the comparison does not accept raises std::runtime_error, whose text the tests compare in full.
 */
#include "vindelrules/values/Vergleich.h"

#include "vindelrules/values/QOVRationalNumber.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace vindelrules_39_0;

namespace {

// Flags: G may be larger, K may be smaller, U not evaluable.
QOVRationalNumber zahl(const char* text, const char* flags = "") {
    // The flags are looked up by letter, so their order is free and "GK" sets both directions. The
    // constructor takes three adjacent bools, not evaluable, larger, smaller; swapping two of them
    // would still compile.
    const std::string f(flags);
    return QOVRationalNumber(RationalNumber(std::string_view(text)), f.find('U') != std::string::npos,
                             f.find('G') != std::string::npos, f.find('K') != std::string::npos);
}

// Turns the outcome of a call into text, so that one comparison covers both the throw and its
// message. A normal return yields "(no exception)", which equals none of the expected messages; an
// exception of another type passes through and fails the test.
template <typename Funktion> std::string fehlertext(Funktion f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(VergleicheZahlen, AnswersByCodeAndFlags) {
    // Codes 0 to 5 stand for >, !=, <, ==, >= and <=. Codes 8 to 11 ask whether the values lie
    // more than 10, 5, 2 or 1 apart, so 100 and 101 under code 11 give 2. Flags can make an answer
    // undecided: 100 against 101.01 gives 0, but G on the 100 may close the gap and gives 1, while
    // G on the 101.01 only widens it and leaves 0.
    const struct {
        const char* a;
        const char* aFlags;
        const char* b;
        const char* bFlags;
        Vergleichsoperator code;
        BedingungsErgebnis soll;
    } faelle[] = {
        {"5", "", "5", "", 3, 0},
        {"0", "G", "0", "", 3, 1},
        {"0", "", "0", "K", 3, 1},
        {"5", "", "6", "", 3, 2},
        {"5", "GK", "5", "GK", 1, 2},
        {"5", "", "6", "", 1, 0},
        {"5", "G", "6", "", 1, 1},
        {"5", "K", "6", "", 1, 0},
        {"6", "", "5", "G", 1, 1},
        {"6", "", "5", "K", 1, 0},
        {"3", "K", "2", "", 0, 1},
        {"3", "G", "2", "", 0, 0},
        {"3", "", "2", "G", 0, 1},
        {"2", "", "2", "", 0, 2},
        {"2", "", "2", "", 4, 0},
        {"2", "", "2", "G", 4, 1},
        {"1", "", "2", "", 4, 2},
        {"1", "", "2", "", 2, 0},
        {"1", "G", "2", "", 2, 1},
        {"1", "", "2", "K", 2, 1},
        {"1", "K", "2", "G", 2, 0},
        {"2", "", "2", "", 5, 0},
        {"3", "", "2", "", 5, 2},
        {"100", "", "101", "", 11, 2},
        {"100", "", "101.01", "", 11, 0},
        {"100", "G", "101.01", "", 11, 1},
        {"100", "", "101.01", "K", 11, 1},
        {"100", "", "101.01", "G", 11, 0},
        {"101.01", "K", "100", "", 11, 1},
        {"0", "", "10", "", 8, 2},
        {"0", "", "10.01", "", 8, 0},
        {"-5", "", "0.01", "", 9, 0},
        {"-5", "", "0", "", 9, 2},
        {"2", "", "0", "", 10, 2},
        {"2.5", "", "0", "", 10, 0},
        // Flags the difference inherits do not count for the tolerance itself.
        {"0", "G", "1", "", 11, 2},
        {"0", "G", "1.5", "", 11, 1},
        // Not evaluable operands never hold.
        {"5", "U", "5", "", 3, 2},
        {"5", "", "6", "U", 1, 2},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleicheZahlen(fall.code, zahl(fall.a, fall.aFlags), zahl(fall.b, fall.bFlags)),
                  fall.soll)
            << fall.a << fall.aFlags << " <" << fall.code << "> " << fall.b << fall.bFlags;
    }
}

TEST(VergleicheZahlen, InvalidOrUndefinedOperandAnswersTwoBeforeTheCode) {
    const QOVRationalNumber ungueltig = QOVRationalNumber::UNGUELTIG;
    // 42 and -1 throw for usable operands; here they must still give 2.
    for (const Vergleichsoperator code : {0, 1, 3, 8, 42, -1}) {
        EXPECT_EQ(vergleicheZahlen(code, ungueltig, zahl("1")), 2);
        EXPECT_EQ(vergleicheZahlen(code, zahl("1"), ungueltig), 2);
        EXPECT_EQ(vergleicheZahlen(code, QOVRationalNumber::NICHT_AUSWERTBAR, zahl("0")), 2);
    }
}

TEST(VergleicheZahlen, UnknownCodesThrow) {
    for (const Vergleichsoperator code : {6, 7, 12, 42, -1}) {
        EXPECT_EQ(fehlertext([&] { vergleicheZahlen(code, zahl("1"), zahl("2")); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(code) + ">");
    }
}

TEST(VergleicheDaten, ComparesInstants) {
    using boost::posix_time::ptime;
    using boost::posix_time::time_from_string;
    const ptime frueh = time_from_string("2020-01-01 00:00:00");
    const ptime spaet = time_from_string("2020-12-31 00:00:00");
    // The second column, with equal instants, is where > parts from >= and < from <=: codes 0 and
    // 2 give false there, 4 and 5 give true.
    const struct {
        Vergleichsoperator code;
        bool frueherGegenSpaeter;
        bool gleich;
    } faelle[] = {{0, false, false}, {1, true, false}, {2, true, false},
                  {3, false, true},  {4, false, true}, {5, true, true}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleicheDaten(fall.code, frueh, spaet), fall.frueherGegenSpaeter) << fall.code;
        EXPECT_EQ(vergleicheDaten(fall.code, frueh, frueh), fall.gleich) << fall.code;
    }
    const ptime unbekannt(boost::posix_time::not_a_date_time);
    // An unknown instant on either side gives false even for !=, and two unknown instants do not
    // count as equal.
    for (const Vergleichsoperator code : {3, 1, 42}) {
        EXPECT_FALSE(vergleicheDaten(code, unbekannt, frueh));
        EXPECT_FALSE(vergleicheDaten(code, frueh, unbekannt));
        EXPECT_FALSE(vergleicheDaten(code, unbekannt, unbekannt));
    }
    // The tolerance codes 8 and 11 have no meaning for instants and are refused like any unknown
    // code.
    for (const Vergleichsoperator code : {8, 6, 11, -2}) {
        EXPECT_EQ(fehlertext([&] { vergleicheDaten(code, frueh, spaet); }),
                  "Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                      std::to_string(code) + ">\n");
    }
}

TEST(VergleicheTexte, EqualityOnlyAndEmptyTextsNeverHold) {
    EXPECT_TRUE(vergleicheTexte(3, "ab", "ab"));
    EXPECT_FALSE(vergleicheTexte(3, "ab", "ab "));
    EXPECT_TRUE(vergleicheTexte(1, "ab", "ab "));
    EXPECT_FALSE(vergleicheTexte(1, "ab", "ab"));
    // Two empty texts are not equal, and an empty one is not unequal to "x" either. Codes 0 and 42
    // would throw for two filled texts but return false here.
    EXPECT_FALSE(vergleicheTexte(3, "", ""));
    EXPECT_FALSE(vergleicheTexte(1, "", "x"));
    EXPECT_FALSE(vergleicheTexte(0, "", "x"));
    EXPECT_FALSE(vergleicheTexte(42, "x", ""));
    for (const Vergleichsoperator code : {0, 2, 4, 5}) {
        EXPECT_EQ(fehlertext([&] { vergleicheTexte(code, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
                  "erlaubt.");
    }
    for (const Vergleichsoperator code : {8, 9, 10, 11}) {
        EXPECT_EQ(fehlertext([&] { vergleicheTexte(code, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    for (const Vergleichsoperator code : {6, 7, 12, -3}) {
        EXPECT_EQ(fehlertext([&] { vergleicheTexte(code, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(code) + ">");
    }
}

} // namespace
