// Annex UN statements and address completeness: every case runs all seven rules of the family
// through a real run over the 2020 metadata, the way the rule sequences call them (the question on
// the refund once per declaration, the others for the form instance), and lists the findings it
// expects. Anchor, number and kind of each rule are written out here, not taken from the table.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using R = R_tarq_50_2020;

struct Regel {
    RegelId id;
    Regelrumpf rumpf;
    std::vector<long> formIndex;
    const char* anker;
    const char* nummer;
    bool hinweis;
};

const Regel REGELN[] = {
    {RegelId::USt_30673_UN, &R::regel_USt_30673_UN, {0}, "3201101", "30673", false},
    {RegelId::USt_30674_UN, &R::regel_USt_30674_UN, {1}, "3201501", "30674", false},
    {RegelId::USt_30675, &R::regel_USt_30675, {1}, "3001101", "30675", false},
    {RegelId::USt_30680_UN, &R::regel_USt_30680_UN, {1}, "3201301", "30680", false},
    {RegelId::USt_30684_UN, &R::regel_USt_30684_UN, {1}, "3201302", "30684", true},
    {RegelId::USt_30685_UN, &R::regel_USt_30685_UN, {1}, "3201501", "30685", false},
    {RegelId::USt_30686_UN, &R::regel_USt_30686_UN, {1}, "3201601", "30686", false},
};

Meldung meldungDer(const Regel& regel) {
    return meldungAuf(regel.id, regel.nummer, regel.anker, regel.hinweis);
}

struct Fall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> werte;
    std::vector<RegelId> meldet;
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Values as entered: the role boxes take "X", the refund question "1" (Ja) or "2" (Nein); house
// numbers and post boxes digits only.
const std::pair<std::string, std::string> ANLAGE_UN{"3200901", "Bank in Wien"};
const std::pair<std::string, std::string> VERGUETUNG_JA{"3201101", "1"};
const std::pair<std::string, std::string> BEVOLLMAECHTIGTER{"3201301", "X"};
const std::pair<std::string, std::string> EMPFANGSBEVOLLMAECHTIGTER{"3201401", "X"};
const std::pair<std::string, std::string> NAME{"3201501", "Erika Muster"};
const std::pair<std::string, std::string> STRASSE{"3201601", "Hauptstr."};
const std::pair<std::string, std::string> HAUSNUMMER{"3201302", "12"};
const std::pair<std::string, std::string> HAUSNUMMERZUSATZ{"3201303", "a"};
const std::pair<std::string, std::string> PLZ_ORT{"3201402", "10115 Berlin"};
const std::pair<std::string, std::string> PLZ_POSTFACH{"3201503", "10117"};
const std::pair<std::string, std::string> POSTFACH{"3201504", "4711"};

const Fall FAELLE[] = {
    // The refund question once the annex exists.
    {"KeineAnlageUN", {}, {}},
    {"AnlageUNOhneAussageZurVerguetung", {ANLAGE_UN}, {RegelId::USt_30673_UN}},
    {"AnlageUNVerguetungJa", {ANLAGE_UN, VERGUETUNG_JA}, {}},
    {"AnlageUNVerguetungNein", {ANLAGE_UN, {"3201101", "2"}}, {}},
    {"AnlageUNVerguetungFormalFalsch", {ANLAGE_UN, {"3201101", "3"}}, {}, 1},
    // The representative: role, name and address (the refund question answered throughout).
    {"BevollmaechtigterOhnePerson", {VERGUETUNG_JA, BEVOLLMAECHTIGTER}, {RegelId::USt_30674_UN}},
    {"EmpfangsbevollmaechtigterOhnePerson",
     {VERGUETUNG_JA, EMPFANGSBEVOLLMAECHTIGTER},
     {RegelId::USt_30674_UN}},
    // A house number is no part of the person: the role still lacks name and address, and the
    // street address alone asks for nothing of name, street and town.
    {"RolleUndNurHausnummer", {VERGUETUNG_JA, BEVOLLMAECHTIGTER, HAUSNUMMER}, {RegelId::USt_30674_UN}},
    {"RolleUndPostfachOhneName", {VERGUETUNG_JA, BEVOLLMAECHTIGTER, PLZ_POSTFACH, POSTFACH}, {}},
    {"RolleUndNurName", {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME}, {RegelId::USt_30686_UN}},
    {"RolleNameUndPostfach", {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME, POSTFACH}, {}},
    {"RolleNameUndOrtOhneStrasse",
     {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME, PLZ_ORT},
     {RegelId::USt_30685_UN}},
    {"RolleStrasseUndOrtOhneName",
     {VERGUETUNG_JA, EMPFANGSBEVOLLMAECHTIGTER, STRASSE, HAUSNUMMER, PLZ_ORT},
     {RegelId::USt_30685_UN}},
    {"NameUndStrasseOhneRolleHausnummerUndOrt",
     {VERGUETUNG_JA, NAME, STRASSE},
     {RegelId::USt_30680_UN, RegelId::USt_30684_UN, RegelId::USt_30685_UN}},
    {"PostfachOhneRolle", {VERGUETUNG_JA, POSTFACH}, {RegelId::USt_30680_UN}},
    {"HausnummerzusatzAllein", {VERGUETUNG_JA, HAUSNUMMERZUSATZ}, {}},
    {"VollstaendigOhneHausnummer",
     {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME, STRASSE, PLZ_ORT},
     {RegelId::USt_30684_UN}},
    {"Vollstaendig", {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME, STRASSE, HAUSNUMMER, PLZ_ORT}, {}},
    // A house number the format refuses is not empty: no hint for a missing one.
    {"HausnummerFormalFalsch",
     {VERGUETUNG_JA, BEVOLLMAECHTIGTER, NAME, STRASSE, {"3201302", "12a"}, PLZ_ORT},
     {},
     1},
    // The entrepreneur's address on the form USt2A.
    {"UnternehmerNurStrasse", {{"3001101", "Hauptstr."}}, {RegelId::USt_30675}},
    {"UnternehmerNurPostleitzahlOrt", {{"3001201", "10115 Berlin"}}, {RegelId::USt_30675}},
    {"UnternehmerStrasseUndHausnummerOhneOrt",
     {{"3001101", "Hauptstr."}, {"3001203", "5"}},
     {RegelId::USt_30675}},
    {"UnternehmerStrasseUndOrt", {{"3001101", "Hauptstr."}, {"3001201", "10115 Berlin"}}, {}},
    {"UnternehmerNurHausnummer", {{"3001203", "5"}}, {}},
    {"UnternehmerNurAdressergaenzung", {{"3001205", "Hinterhaus"}}, {}},
};

class RegelnAnlageUNAussagenUndAdressdaten : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnAnlageUNAussagenUndAdressdaten, MeldetGenauDieErwartetenRegeln) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);

    EXPECT_EQ(lauf.pruefe(aufrufeDer(REGELN)), meldungenDer(REGELN, fall.meldet, meldungDer));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnAnlageUNAussagenUndAdressdaten, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

} // namespace
} // namespace tarq_50_2020::regel_test
