// Completeness of the calculation of the tax to pay, through a real run over the 2020 metadata: an
// amount given without the lines it is computed from, lines given without their amount, a
// remaining amount other than 0 without lines 165 and 166, and the advance payments due.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

// Which side the rule misses: the lines below a given amount, or the amount above given lines.
enum class Fehlt { ZEILEN, BETRAG };

struct BerechnungsRegel {
    RegelId id;
    Regelrumpf rumpf;
    Fehlt fehlt;
    const char* nummer;
    // The amount of the calculation and the path the finding carries (always the amount's).
    const char* betrag;
    const char* betragPfad;
    std::vector<const char*> zeilen;
};

const BerechnungsRegel REGELN[] = {
    {RegelId::USt_30905,
     &R_tarq_50_2020::regel_USt_30905,
     Fehlt::ZEILEN,
     "30905",
     "3009801",
     "/USt2A/Berech_USt/3009801",
     {"3009201", "3009401", "3009501", "3009502", "3009602"}},
    {RegelId::USt_30907,
     &R_tarq_50_2020::regel_USt_30907,
     Fehlt::ZEILEN,
     "30907",
     "3010201",
     "/USt2A/Berech_USt/3010201",
     {"3009801", "3009901", "3010001"}},
    {RegelId::USt_30909,
     &R_tarq_50_2020::regel_USt_30909,
     Fehlt::ZEILEN,
     "30909",
     "3010601",
     "/USt2A/Berech_USt/3010601",
     {"3010201", "3009701", "3010301", "3010401", "3010501"}},
    {RegelId::USt_30911,
     &R_tarq_50_2020::regel_USt_30911,
     Fehlt::ZEILEN,
     "30911",
     "3011401",
     "/USt2A/Berech_USt/Zahl_Erstatt/3011401",
     {"3011101", "3011301"}},
    {RegelId::USt_30912,
     &R_tarq_50_2020::regel_USt_30912,
     Fehlt::BETRAG,
     "30912",
     "3009801",
     "/USt2A/Berech_USt/3009801",
     {"3009201", "3009401", "3009501", "3009502", "3009602"}},
    {RegelId::USt_30913,
     &R_tarq_50_2020::regel_USt_30913,
     Fehlt::BETRAG,
     "30913",
     "3010201",
     "/USt2A/Berech_USt/3010201",
     {"3009801", "3009901", "3010001"}},
    {RegelId::USt_30914,
     &R_tarq_50_2020::regel_USt_30914,
     Fehlt::BETRAG,
     "30914",
     "3010601",
     "/USt2A/Berech_USt/3010601",
     {"3010201", "3009701", "3010301", "3010401", "3010501"}},
};

// What the data holds: the amount (nullptr: empty) and the value given to each line in turn, one
// run per line (nullptr: all lines empty). Whether a rule reports depends on the side it misses.
struct Fall {
    const char* name;
    const char* betrag;
    const char* zeile;
    bool meldetOhneZeilen;
    bool meldetOhneBetrag;
    bool formalFalsch = false;
};

const Fall FAELLE[] = {
    {"NurBetrag", "1234,56", nullptr, true, false},
    // A final payment of 0 without lines 167 and 168 is reported as well.
    {"NurBetragNull", "0,00", nullptr, true, false},
    {"BetragUndJeweilsEineZeile", "1234,56", "99,00", false, false},
    {"JeweilsNurEineZeile", nullptr, "99,00", false, true},
    {"JeweilsNurEineZeileNull", nullptr, "0,00", false, true},
    {"Keines", nullptr, nullptr, false, false},
    {"NurBetragFormalFalsch", "12x", nullptr, false, false, true},
    {"JeweilsNurEineZeileFormalFalsch", nullptr, "12x", false, false, true},
};

void PrintTo(const BerechnungsRegel& regel, std::ostream* aus) {
    *aus << regelEintrag(regel.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

Meldung befund(RegelId id, const char* nummer, const char* pfad) {
    return {false, nummer, pfad, {1, 1}, std::string(regelEintrag(id).meldung)};
}

class RegelnBerechnungsschemaVollstaendigkeit
    : public ::testing::TestWithParam<std::tuple<BerechnungsRegel, Fall>> {};

TEST_P(RegelnBerechnungsschemaVollstaendigkeit, MeldetDenBetragWennEineSeiteFehlt) {
    const auto& [regel, fall] = GetParam();
    const bool meldet = regel.fehlt == Fehlt::ZEILEN ? fall.meldetOhneZeilen : fall.meldetOhneBetrag;
    const std::vector<Meldung> erwartet =
        meldet ? std::vector<Meldung>{befund(regel.id, regel.nummer, regel.betragPfad)}
               : std::vector<Meldung>{};
    std::vector<const char*> belegt{nullptr};
    if (fall.zeile != nullptr)
        belegt = regel.zeilen;
    for (const char* zeile : belegt) {
        SCOPED_TRACE(zeile != nullptr ? zeile : "ohne Zeile");
        RegelLauf lauf;
        if (fall.betrag != nullptr)
            lauf.mit(regel.betrag, 1, fall.betrag);
        if (zeile != nullptr)
            lauf.mit(zeile, 1, fall.zeile);
        EXPECT_EQ(lauf.pruefe(regel.rumpf), erwartet);
        EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungsschemaVollstaendigkeit,
                         ::testing::Combine(::testing::ValuesIn(REGELN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// ---- USt_30910: a remaining amount other than 0 without lines 165 and 166 ----

struct VerbleibendFall {
    const char* name;
    std::vector<std::tuple<std::string, int, std::string>> werte;
    bool meldet;
};

void PrintTo(const VerbleibendFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBerechnungsschemaVerbleibend : public ::testing::TestWithParam<VerbleibendFall> {};

TEST_P(RegelnBerechnungsschemaVerbleibend, MeldetEinenBetragUngleichNullOhneDieZeilen165Und166) {
    const VerbleibendFall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);
    EXPECT_EQ(lauf.pruefe(&R_tarq_50_2020::regel_USt_30910),
              fall.meldet ? std::vector<Meldung>{befund(RegelId::USt_30910, "30910",
                                                        "/USt2A/Berech_USt/Verbl_USt/3011101")}
                          : std::vector<Meldung>{});
}

const VerbleibendFall VERBLEIBEND_FAELLE[] = {
    {"Positiv", {{"3011101", 1, "1234,56"}}, true},
    // A remaining surplus.
    {"Negativ", {{"3011101", 1, "-5,00"}}, true},
    {"EinCentUeberNull", {{"3011101", 1, "0,01"}}, true},
    {"EinCentUnterNull", {{"3011101", 1, "-0,01"}}, true},
    {"Null", {{"3011101", 1, "0,00"}}, false},
    {"MitZeile165", {{"3011101", 1, "1234,56"}, {"3010601", 1, "1234,56"}}, false},
    {"MitZeile166", {{"3011101", 1, "1234,56"}, {"3010602", 1, "10,00"}}, false},
    {"MitZeile165Null", {{"3011101", 1, "1234,56"}, {"3010601", 1, "0,00"}}, false},
    {"Leer", {}, false},
    {"NurZeile165", {{"3010601", 1, "1234,56"}}, false},
    {"FormalFalsch", {{"3011101", 1, "12x"}}, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungsschemaVerbleibend, ::testing::ValuesIn(VERBLEIBEND_FAELLE),
                         [](const ::testing::TestParamInfo<VerbleibendFall>& p) { return p.param.name; });

// ---- USt_30915: the advance payments due are always given ----

class RegelnBerechnungsschemaVorauszahlungssoll : public ::testing::TestWithParam<VerbleibendFall> {};

TEST_P(RegelnBerechnungsschemaVorauszahlungssoll, MeldetDasLeereVorauszahlungssoll) {
    const VerbleibendFall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);
    EXPECT_EQ(lauf.pruefe(&R_tarq_50_2020::regel_USt_30915),
              fall.meldet ? std::vector<Meldung>{befund(RegelId::USt_30915, "30915",
                                                        "/USt2A/Berech_USt/Verbl_USt/3011301")}
                          : std::vector<Meldung>{});
}

const VerbleibendFall VORAUSZAHLUNGSSOLL_FAELLE[] = {
    {"LeereErklaerung", {}, true},
    {"LeerNebenAnderenZeilen", {{"3011101", 1, "1234,56"}, {"3011401", 1, "1234,56"}}, true},
    {"Null", {{"3011301", 1, "0,00"}}, false},
    {"Betrag", {{"3011301", 1, "1234,56"}}, false},
    // A refused value is not empty: the formal check reports it instead.
    {"FormalFalsch", {{"3011301", 1, "12x"}}, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungsschemaVorauszahlungssoll,
                         ::testing::ValuesIn(VORAUSZAHLUNGSSOLL_FAELLE),
                         [](const ::testing::TestParamInfo<VerbleibendFall>& p) { return p.param.name; });

// The message of USt_30915 holds "0,00" in double quotes.
TEST(RegelnBerechnungsschemaVollstaendigkeitText, VorauszahlungssollMeldungMitAnfuehrungszeichen) {
    const auto meldungen = RegelLauf().pruefe(&R_tarq_50_2020::regel_USt_30915);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Das Vorauszahlungssoll ist in jedem Fall auszufüllen. Wurden keine "
                                 "Vorauszahlungen geleistet, ist der Wert \"0,00\" einzutragen.");
}

} // namespace
} // namespace tarq_50_2020::regel_test
