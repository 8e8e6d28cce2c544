// The header rules of the Vorsatz, through a real run over the 2020 metadata: required elements
// (also without any Vorsatz), identification numbers not allowed, the period against the tax year,
// and the kind of order number against the tax number. Tax numbers are checked against the
// reference data of the sixteen states, as the host hands them to a run.
#include "RegelLauf.h"

#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using Werte = std::vector<std::tuple<std::string, int, std::string>>;

// A complete Vorsatz of the 2020 declaration filed under a tax number: no header rule reports.
const Werte VOLLSTAENDIG = {
    {"ordNrArt", 1, "S"},         {"unterfallart", 1, "50"},    {"vorgang", 1, "01"},
    {"StNr", 1, "5133081508159"}, {"Zeitraum", 1, "2020"},      {"AbsName", 1, "Muster GmbH"},
    {"AbsStr", 1, "Hauptstr. 1"}, {"AbsOrt", 1, "Musterstadt"},
};
const char* const ID_NR = "86095742719";

// The data set: VOLLSTAENDIG without the fields named in `ohne`, then `dazu` on top.
Werte vorsatz(std::vector<std::string> ohne, const Werte& dazu) {
    Werte werte;
    for (const auto& w : VOLLSTAENDIG)
        if (std::find(ohne.begin(), ohne.end(), std::get<0>(w)) == ohne.end())
            werte.push_back(w);
    for (const auto& w : dazu) {
        std::erase_if(werte, [&](const auto& v) { return std::get<0>(v) == std::get<0>(w); });
        werte.push_back(w);
    }
    return werte;
}

// The finding of a header rule on its field: every "$name@-2@1@1$" of the table's message
// becomes the path the data gives that occurrence.
Meldung befund(RegelId id, const char* nummer, const std::string& feld) {
    std::string text(regelEintrag(id).meldung);
    for (const std::string name : {"unterfallart", "AbsName", "AbsStr", "AbsOrt", "ordNrArt", "vorgang",
                                   "Zeitraum", "ID", "IDEhefrau", "StNr"}) {
        const std::string platzhalter = "$" + name + "@-2@1@1$";
        for (std::size_t p = text.find(platzhalter); p != std::string::npos; p = text.find(platzhalter))
            text.replace(p, platzhalter.size(), "$/Vorsatzdat/Vorsatzdaten/" + name + "[1][1]$");
    }
    return {false, nummer, "/Vorsatzdat/Vorsatzdaten/" + feld, {1, 1}, text};
}

std::vector<Meldung> pruefe(Regelrumpf rumpf, const Werte& werte, std::size_t* formaleBefunde = nullptr) {
    const vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    RegelLauf lauf;
    lauf.modus.defdatenSteuernummer = &defdaten;
    lauf.mit(werte);
    auto meldungen = lauf.pruefe(rumpf);
    if (formaleBefunde != nullptr)
        *formaleBefunde = lauf.formaleBefunde.size();
    return meldungen;
}

// ---- Required elements and identification numbers: one field each ----

struct FeldRegel {
    RegelId id;
    Regelrumpf rumpf;
    const char* nummer;
    const char* feld;
    // True: reported when empty (required); false: reported when given (not allowed).
    bool pflicht;
    const char* gueltig;
    // A value the field's format refuses.
    const char* falsch;
};

const FeldRegel FELD_REGELN[] = {
    {RegelId::Vorsatzdaten_unterfallart_Pflichtfeld_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_unterfallart_Pflichtfeld_tarq, "10425", "unterfallart", true, "50",
     "51"},
    {RegelId::Vorsatzdaten_AbsName_Pflichtfeld_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_AbsName_Pflichtfeld_tarq, "10100", "AbsName", true, "Muster GmbH",
     "Beispiel Steuerberatungsgesellschaft mbH & Co. KG"},
    {RegelId::Vorsatzdaten_AbsStr_Pflichtfeld_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_AbsStr_Pflichtfeld_tarq, "10110", "AbsStr", true, "Hauptstr. 1",
     "Kanzleiweg 5, Aufgang B, 3. Etage"},
    {RegelId::Vorsatzdaten_AbsOrt_Pflichtfeld_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_AbsOrt_Pflichtfeld_tarq, "10130", "AbsOrt", true, "Musterstadt",
     "Düsseldorf-Oberkassel, Nordrhein"},
    {RegelId::Vorsatzdaten_ordNrArt_Pflichtfeld, &R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_Pflichtfeld,
     "10423", "ordNrArt", true, "S", "X"},
    {RegelId::Vorsatzdaten_vorgang_Pflichtfeld_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_vorgang_Pflichtfeld_tarq, "10427", "vorgang", true, "01", "02"},
    {RegelId::Vorsatzdaten_Zeitraum_Pflichtfeld, &R_tarq_50_2020::regel_Vorsatzdaten_Zeitraum_Pflichtfeld,
     "109000004", "Zeitraum", true, "2020", "2O20"},
    {RegelId::Vorsatzdaten_ID_nicht_erlaubt_tarq, &R_tarq_50_2020::regel_Vorsatzdaten_ID_nicht_erlaubt_tarq,
     "10079", "ID", false, ID_NR, "86095742718"},
    {RegelId::Vorsatzdaten_IDEhefrau_nicht_erlaubt_tarq,
     &R_tarq_50_2020::regel_Vorsatzdaten_IDEhefrau_nicht_erlaubt_tarq, "10080", "IDEhefrau", false, ID_NR,
     "86095742718"},
};

enum class Feldinhalt {
    LEER_OHNE_VORSATZ,
    LEER_IN_VOLLEM_VORSATZ,
    GUELTIG,
    GUELTIG_OHNE_SONST_ETWAS,
    FALSCH
};

struct FeldFall {
    const char* name;
    Feldinhalt inhalt;
};

const FeldFall FELD_FAELLE[] = {
    {"OhneVorsatz", Feldinhalt::LEER_OHNE_VORSATZ},
    {"LeerImSonstVollstaendigenVorsatz", Feldinhalt::LEER_IN_VOLLEM_VORSATZ},
    {"GegebenImVollstaendigenVorsatz", Feldinhalt::GUELTIG},
    {"AlleinGegeben", Feldinhalt::GUELTIG_OHNE_SONST_ETWAS},
    // A refused value is neither given nor empty for the rules.
    {"FormalFalsch", Feldinhalt::FALSCH},
};

void PrintTo(const FeldRegel& regel, std::ostream* aus) {
    *aus << regelEintrag(regel.id).id;
}
void PrintTo(const FeldFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnVorsatzFeld : public ::testing::TestWithParam<std::tuple<FeldRegel, FeldFall>> {};

TEST_P(RegelnVorsatzFeld, MeldetPflichtfeldLeerOderVerbotenesFeldGegeben) {
    const auto& [regel, fall] = GetParam();
    Werte werte;
    bool gegeben = false;
    switch (fall.inhalt) {
    case Feldinhalt::LEER_OHNE_VORSATZ:
        break;
    case Feldinhalt::LEER_IN_VOLLEM_VORSATZ:
        werte = vorsatz({regel.feld}, {});
        break;
    case Feldinhalt::GUELTIG:
        werte = vorsatz({}, {{regel.feld, 1, regel.gueltig}});
        gegeben = true;
        break;
    case Feldinhalt::GUELTIG_OHNE_SONST_ETWAS:
        werte = {{regel.feld, 1, regel.gueltig}};
        gegeben = true;
        break;
    case Feldinhalt::FALSCH:
        werte = vorsatz({}, {{regel.feld, 1, regel.falsch}});
        break;
    }
    const bool leer =
        fall.inhalt == Feldinhalt::LEER_OHNE_VORSATZ || fall.inhalt == Feldinhalt::LEER_IN_VOLLEM_VORSATZ;
    const bool meldet = regel.pflicht ? leer : gegeben;
    std::size_t formaleBefunde = 0;
    EXPECT_EQ(pruefe(regel.rumpf, werte, &formaleBefunde),
              meldet ? std::vector<Meldung>{befund(regel.id, regel.nummer, regel.feld)}
                     : std::vector<Meldung>{});
    EXPECT_EQ(formaleBefunde, fall.inhalt == Feldinhalt::FALSCH ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVorsatzFeld,
                         ::testing::Combine(::testing::ValuesIn(FELD_REGELN),
                                            ::testing::ValuesIn(FELD_FAELLE)),
                         NachRegelUndFall());

// One resolved message written out: the placeholder becomes the occurrence's path.
TEST(RegelnVorsatzText, PflichtfeldMeldungNenntDasFeldMitSeinemPfad) {
    const auto meldungen = pruefe(&R_tarq_50_2020::regel_Vorsatzdaten_AbsStr_Pflichtfeld_tarq, {});
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(
        meldungen[0].text,
        "Die Straße des Absenders muss im Feld $/Vorsatzdat/Vorsatzdaten/AbsStr[1][1]$ angegeben werden.");
}

// ---- The period against the tax year of the metadata ----

struct ZeitraumFall {
    const char* name;
    // nullptr: no period.
    const char* zeitraum;
    bool meldet;
    bool formalFalsch = false;
};

void PrintTo(const ZeitraumFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnVorsatzZeitraum : public ::testing::TestWithParam<ZeitraumFall> {};

TEST_P(RegelnVorsatzZeitraum, MeldetEinenZeitraumAusserhalbDesSteuerjahres) {
    const ZeitraumFall& fall = GetParam();
    const Werte werte =
        fall.zeitraum != nullptr ? vorsatz({}, {{"Zeitraum", 1, fall.zeitraum}}) : vorsatz({"Zeitraum"}, {});
    std::size_t formaleBefunde = 0;
    EXPECT_EQ(pruefe(&R_tarq_50_2020::regel_Vorsatzdaten_Zeitraum_VZ, werte, &formaleBefunde),
              fall.meldet
                  ? std::vector<Meldung>{befund(RegelId::Vorsatzdaten_Zeitraum_VZ, "109000005", "Zeitraum")}
                  : std::vector<Meldung>{});
    EXPECT_EQ(formaleBefunde, fall.formalFalsch ? 1u : 0u);
}

const ZeitraumFall ZEITRAUM_FAELLE[] = {
    {"Steuerjahr", "2020", false},
    {"Vorjahr", "2019", true},
    {"Folgejahr", "2021", true},
    {"Nullen", "0000", true},
    // The required-element rule reports the empty period.
    {"Leer", nullptr, false},
    {"FormalFalsch", "2O20", false, true},
    {"DreiStellen", "202", false, true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVorsatzZeitraum, ::testing::ValuesIn(ZEITRAUM_FAELLE),
                         [](const ::testing::TestParamInfo<ZeitraumFall>& p) { return p.param.name; });

// ---- The kind of order number against the tax number ----

struct OrdnungsnummerFall {
    const char* name;
    // nullptr: the field is empty.
    const char* ordNrArt;
    const char* stNr;
    bool meldetSteuernummerFehlt;
    bool meldetNeuaufnahmeMitSteuernummer;
    bool formalFalsch = false;
};

void PrintTo(const OrdnungsnummerFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnVorsatzOrdnungsnummer : public ::testing::TestWithParam<OrdnungsnummerFall> {};

TEST_P(RegelnVorsatzOrdnungsnummer, MeldetDieSteuernummerPassendZurArtDerOrdnungsnummer) {
    const OrdnungsnummerFall& fall = GetParam();
    Werte dazu;
    if (fall.ordNrArt != nullptr)
        dazu.push_back({"ordNrArt", 1, fall.ordNrArt});
    if (fall.stNr != nullptr)
        dazu.push_back({"StNr", 1, fall.stNr});
    const Werte werte = vorsatz({"ordNrArt", "StNr"}, dazu);

    std::size_t formaleBefunde = 0;
    EXPECT_EQ(pruefe(&R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_Steuernummer, werte, &formaleBefunde),
              fall.meldetSteuernummerFehlt
                  ? std::vector<Meldung>{befund(RegelId::Vorsatzdaten_ordNrArt_Steuernummer, "10433", "StNr")}
                  : std::vector<Meldung>{});
    EXPECT_EQ(formaleBefunde, fall.formalFalsch ? 1u : 0u);
    EXPECT_EQ(
        pruefe(&R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_NeuaufnahmeStNr, werte),
        fall.meldetNeuaufnahmeMitSteuernummer
            ? std::vector<Meldung>{befund(RegelId::Vorsatzdaten_ordNrArt_NeuaufnahmeStNr, "10434", "StNr")}
            : std::vector<Meldung>{});
}

const OrdnungsnummerFall ORDNUNGSNUMMER_FAELLE[] = {
    {"SteuernummerArtOhneSteuernummer", "S", nullptr, true, false},
    {"SteuernummerArtMitSteuernummer", "S", "5133081508159", false, false},
    {"NeuaufnahmeMitSteuernummer", "O", "5133081508159", false, true},
    {"NeuaufnahmeOhneSteuernummer", "O", nullptr, false, false},
    // Only the required-element rule reports the missing kind.
    {"ArtLeerOhneSteuernummer", nullptr, nullptr, false, false},
    {"ArtLeerMitSteuernummer", nullptr, "5133081508159", false, false},
    // A refused tax number is neither given nor empty.
    {"SteuernummerArtMitFalscherSteuernummer", "S", "5133081508158", false, false, true},
    {"NeuaufnahmeMitFalscherSteuernummer", "O", "5133081508158", false, false, true},
    // A refused kind cannot be evaluated.
    {"ArtFormalFalschOhneSteuernummer", "X", nullptr, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVorsatzOrdnungsnummer, ::testing::ValuesIn(ORDNUNGSNUMMER_FAELLE),
                         [](const ::testing::TestParamInfo<OrdnungsnummerFall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
