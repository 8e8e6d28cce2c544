/*
 * Checks how a mapping rule turns source values into suggestions for target fields. Most cases
 * fill quellwerte and the rows, build a rule with regel(), and evaluate it in two steps: the
 * rule's werteAus makes the units, then werteEinheitenAus computes the suggestions from them. The
 * result is compared as text, so one string covers group number, sources, targets and value.
 * Single entries, the constructor's table checks and summiereWerte are also tested directly,
 * without that path.
 */
#include "vindelrules/meta/Zuordnungsregel.h"

#include "tests/vindelrules/meta/ZuordnungsregelTestHilfen.h"
#include "vindelrules/meta/Auswertungseinheit.h"
#include "vindelrules/meta/Zuordnungsergebnisse.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::zuordnungtest;

namespace {

// "group:sources->targets=value" per suggestion, sources and targets as name[indices].
std::string text(const IIdentifier& id) {
    // Writes the indices after row resolution, for example "/Q/A[1,1,1]". The third constructor
    // argument of an identifier, -2 in these tests, is not part of the text, so a mismatch there
    // would not show.
    std::string t = id.getName() + "[";
    for (std::size_t i = 0; i < id.getIndices().size(); ++i)
        t += (i ? "," : "") + std::to_string(id.getIndices()[i]);
    return t + "]";
}

std::vector<std::string> beschreibe(const std::vector<std::unique_ptr<MetaZuordnung>>& zuordnungen) {
    std::vector<std::string> texte;
    for (const auto& z : zuordnungen) {
        std::string t = std::to_string(z->getGruppe()) + ":";
        for (const auto& q : z->getQuellen())
            t += text(*q);
        t += "->";
        // Each suggestion ends with a semicolon, so several suggestions in one mapping remain
        // distinguishable in the string.
        for (const Zielvorschlag& v : z->getZiele()) {
            for (const auto& ziel : v.ziele)
                t += text(*ziel);
            t += "=" + v.wert + ";";
        }
        texte.push_back(t);
    }
    return texte;
}

// GoogleTest builds a new fixture for each test, so changed transformations, rows and values do
// not carry over. The rules keep pointers to quelle and ziel and must not outlive the fixture.
class ZuordnungsregelTest : public ::testing::Test {
protected:
    ZuordnungsregelTest() {
        // The wrapper makes it visible in the result whether the transformation ran: "Anna"
        // becomes "T(Anna)".
        quelle.feld("/Q/A").transformation = [](const std::string& w, const std::string&) {
            return "T(" + w + ")";
        };
        quelle.feld("/Q/B");
        quelle.feld("/Q/Betrag");
        // The limit is six characters; the joining test relies on it to see the cut.
        ziel.feld("/Z/T").werte["MaxLaenge"] = 6;
        // Refusing every minus sign lets a test provoke a failed check with a negative sum.
        ziel.feld("/Z/Summe").ungueltig = [](const std::string& w) {
            return w.find('-') != std::string::npos;
        };
        regelwerk.quellMeta = &quelle;
    }

    // Builds rule 7 with a single source list, so each key gets a vector of groups for that one
    // list, and the repetition kinds and the last table have one element each. With several keys
    // the same groups are repeated under each of them.
    std::unique_ptr<Zuordnungsregel> regel(const std::string& quellliste, std::vector<Eintragsgruppe> gruppen,
                                           int wiederholungsart, std::vector<int> gruppenSchluessel = {1}) {
        std::map<int, std::vector<Eintragsgruppe>> jeSchluessel;
        for (const int k : gruppenSchluessel)
            jeSchluessel[k] = gruppen;
        auto r = std::make_unique<Zuordnungsregel>(7, std::vector<std::string>{quellliste},
                                                   std::move(jeSchluessel), &ziel, "", "", false,
                                                   std::vector<int>{wiederholungsart}, std::vector<int>{1});
        r->setQuellMetadaten(&quelle);
        return r;
    }

    // The units stay in a local variable because the second step works on them by name; both steps
    // must see the same source and target values.
    std::vector<std::string> werteAus(const Zuordnungsregel& r) {
        auto einheiten = r.werteAus(quellwerte, zielwerte, regelwerk);
        return beschreibe(werteEinheitenAus(einheiten, quellwerte, zielwerte));
    }

    // The id 7 must match the one used in regel(), otherwise the rule finds no rows. The map
    // assigns source rows to the group keys. A row fills the 0 in "/Q/B[1,0,1]", and zielzeile
    // fills the -1 in "/Z/T[1,-1]".
    void setzeZeilen(std::map<int, std::vector<int>> zeilen, int zielzeile = 1) {
        regelwerk.zeilen[7] = ZeilenInfo{zielzeile, std::move(zeilen)};
    }

    TestDatenart quelle;
    TestDatenart ziel;
    TestRegelwerk regelwerk;
    FeldWerte quellwerte;
    FeldWerte zielwerte;
};

TEST_F(ZuordnungsregelTest, OneSourceFieldIsTransformedSeveralAreJoinedAndCut) {
    quellwerte[RtInternalIdentifier("/Q/A", {1, 1, 1}, -2)] = "Anna";
    quellwerte[RtInternalIdentifier("/Q/B", {1, 1, 1}, -2)] = "Berta";
    setzeZeilen({{1, {1}}});
    const std::vector<Eintragsgruppe> gruppen{Eintragsgruppe({eintrag("/Z/T[1,-1]")}, false)};

    // "T(Anna)" has seven characters and still arrives whole although MaxLaenge is 6: the limit is
    // not applied to a single transformed source.
    EXPECT_EQ(werteAus(*regel("/Q/A[1,0,1]", gruppen, 0)),
              std::vector<std::string>{"1:/Q/A[1,1,1]->/Z/T[1,1]=T(Anna);"});
    // Two sources are joined with a space, without the transformation of /Q/A. "Anna Berta" is
    // then cut to six characters, which gives "Anna B".
    EXPECT_EQ(werteAus(*regel("/Q/A[1,0,1];/Q/B[1,0,1]", gruppen, 0)),
              std::vector<std::string>{"1:/Q/A[1,1,1]/Q/B[1,1,1]->/Z/T[1,1]=Anna B;"});
}

TEST_F(ZuordnungsregelTest, RepetitionKindsGiveTheirGroups) {
    for (const int zeile : {1, 2, 3})
        quellwerte[RtInternalIdentifier("/Q/B", {1, zeile, 1}, -2)] = "w" + std::to_string(zeile);
    // Row 4 is listed but has no source value, so it must not yield a group. Target row 5 differs
    // from all the source rows, so mixing the two up would show.
    setzeZeilen({{1, {1, 2, 3, 4}}}, 5);
    const std::vector<Eintragsgruppe> gruppen{Eintragsgruppe({eintrag("/Z/T[1,-1]")}, true)};

    // Kind 1 gives one group per filled row, numbered from 1. The extra parentheses keep the
    // preprocessor from splitting the initializer list at its commas.
    EXPECT_EQ(werteAus(*regel("/Q/B[1,0,1]", gruppen, 1)),
              (std::vector<std::string>{"1:/Q/B[1,1,1]->/Z/T[1,5]=w1;", "2:/Q/B[1,2,1]->/Z/T[1,5]=w2;",
                                        "3:/Q/B[1,3,1]->/Z/T[1,5]=w3;"}));
    // Kind 0 stops at the first row although the same three rows are filled.
    EXPECT_EQ(werteAus(*regel("/Q/B[1,0,1]", gruppen, 0)),
              std::vector<std::string>{"1:/Q/B[1,1,1]->/Z/T[1,5]=w1;"});

    const auto je = regel("/Q/B[1,0,1]", gruppen, 1);
    auto einheiten = je->werteAus(quellwerte, zielwerte, regelwerk);
    const auto ergebnis = werteEinheitenAus(einheiten, quellwerte, zielwerte);
    // An ASSERT, because the lines below index into the result and must not run on a shorter one.
    ASSERT_EQ(ergebnis.size(), 3u);
    EXPECT_TRUE(boost::any_cast<bool>(ergebnis[1]->getWert("BenutzerEntscheidet")));
    // The any holds a long here, not an int; a cast to the wrong type would throw.
    EXPECT_EQ(boost::any_cast<long>(ergebnis[1]->getWert("GruppenIDFuerNaechsteFreie")), 2);
    const auto& quellen =
        boost::any_cast<const ZuordnungsQuelleinheit&>(ergebnis[1]->getWert("Quelleinheit"));
    ASSERT_EQ(quellen.size(), 1u);
    // The source unit refers to the very object that the suggestion holds, not to a copy, so it is
    // usable only while ergebnis lives.
    EXPECT_EQ(quellen[0], ergebnis[1]->getQuellen()[0].get());
    const auto& ziele = boost::any_cast<const ZuordnungsZieleinheit&>(ergebnis[1]->getWert("Zieleinheit"));
    ASSERT_EQ(ziele.size(), 1u);
    EXPECT_EQ(ziele[0].second, "w2");
}

// Two units carry the same source field into the same target: one suggestion
// with the sum in the smaller group.
TEST_F(ZuordnungsregelTest, SummedUnitsBecomeOneSuggestion) {
    quellwerte[RtInternalIdentifier("/Q/Betrag", {1, 1, 1}, -2)] = "100,50";
    quellwerte[RtInternalIdentifier("/Q/Betrag", {1, 2, 1}, -2)] = "20,25";
    // Key 1 takes source row 1 and key 2 takes source row 2, which yields one unit for each
    // amount.
    setzeZeilen({{1, {1}}, {2, {2}}});
    const std::vector<Eintragsgruppe> gruppen{Eintragsgruppe({eintrag("/Z/Summe[1,-1]")}, true)};

    // 100,50 + 20,25 = 120,75. Both source identifiers remain listed in the merged suggestion.
    EXPECT_EQ(werteAus(*regel("/Q/Betrag[1,0,1]", gruppen, 4, {1, 2})),
              std::vector<std::string>{"1:/Q/Betrag[1,1,1]/Q/Betrag[1,2,1]->/Z/Summe[1,1]=120,75;"});
}

TEST_F(ZuordnungsregelTest, SummedValueMustPassTheTargetCheck) {
    quellwerte[RtInternalIdentifier("/Q/Betrag", {1, 1, 1}, -2)] = "-100";
    quellwerte[RtInternalIdentifier("/Q/Betrag", {1, 2, 1}, -2)] = "20";
    setzeZeilen({{1, {1}}, {2, {2}}});
    const std::vector<Eintragsgruppe> gruppen{Eintragsgruppe({eintrag("/Z/Summe[1,-1]")}, true)};
    const auto r = regel("/Q/Betrag[1,0,1]", gruppen, 4, {1, 2});
    auto einheiten = r->werteAus(quellwerte, zielwerte, regelwerk);
    // The sum is -100 + 20 = -80, written with the field's two places as "-80,00". The message
    // therefore also proves that the check sees the formatted sum and not one of the single
    // amounts.
    try {
        werteEinheitenAus(einheiten, quellwerte, zielwerte);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Wert '-80,00' ist fuer das Feld '/Z/Summe' nicht gueltig.");
    }
}

TEST_F(ZuordnungsregelTest, GroupWithOnlyEmptyValuesDisappears) {
    quellwerte[RtInternalIdentifier("/Q/B", {1, 1, 1}, -2)] = "3";
    quellwerte[RtInternalIdentifier("/Q/B", {1, 2, 1}, -2)] = "-5";
    setzeZeilen({{1, {1, 2}}});
    // The condition lets "3" through and turns "-5" into an empty value. Row 2 then has nothing to
    // suggest, and its whole group is dropped instead of appearing with an empty value.
    const std::vector<Eintragsgruppe> gruppen{
        Eintragsgruppe({eintrag("/Z/T[1,-1]", IfCondition(0, "0"))}, false)};
    EXPECT_EQ(werteAus(*regel("/Q/B[1,0,1]", gruppen, 1)),
              std::vector<std::string>{"1:/Q/B[1,1,1]->/Z/T[1,1]=3;"});
}

TEST_F(ZuordnungsregelTest, ConditionOnTheSourceValue) {
    // No source identifiers are given, so the outcome depends on the value and the condition
    // alone.
    const EigeneIdentifier quellen;
    struct Fall {
        IfCondition bedingung;
        const char* wert;
        const char* erwartet;
    };
    // An unmet condition gives the empty string, a met one the unchanged value. Operator 0 against
    // "0" rejects "0" itself and accepts "2,5", so the bound is excluded and the comma is read as
    // a decimal separator. A default condition and the unknown operator 42 both let the value
    // pass.
    const Fall faelle[] = {
        {IfCondition(0, "0"), "0", ""},      {IfCondition(0, "0"), "-5", ""},
        {IfCondition(0, "0"), "2,5", "2,5"}, {IfCondition(3, "10"), "10", "10"},
        {IfCondition(4, "1"), "1,0", "1,0"}, {IfCondition(5, "1"), "1", ""},
        {IfCondition(), "x", "x"},           {IfCondition(42, "1"), "0", "0"},
    };
    for (const Fall& f : faelle) {
        const Zuordnungseintrag e = eintrag("/Z/T[1,1]", f.bedingung);
        EXPECT_EQ(e.zielwert(quellen, quelle, ziel, f.wert, true), f.erwartet)
            << f.bedingung.getOperator() << " " << f.wert;
    }
}

TEST_F(ZuordnungsregelTest, FailingTransformationIsIgnoredOnlyWhenAsked) {
    // The return type has to be spelled out: a body that just throws would be deduced as void and
    // would not fit the std::function.
    quelle.feld("/Q/A").transformation = [](const std::string&, const std::string&) -> std::string {
        throw std::runtime_error("kaputt");
    };
    EigeneIdentifier quellen;
    quellen.push_back(std::make_unique<RtExternalIdentifier>("/Q/A", std::vector<int>{1, 1, 1}, -2));
    // With fehlerIgnorieren set, the exception becomes an empty value; the next line shows the
    // same entry without the flag letting it through.
    EXPECT_EQ(eintrag("/Z/T[1,1]", IfCondition(), true).zielwert(quellen, quelle, ziel, "a", false), "");
    EXPECT_THROW(eintrag("/Z/T[1,1]").zielwert(quellen, quelle, ziel, "a", false), std::runtime_error);

    // Through the evaluation the error passes on and nothing is left behind.
    quellwerte[RtInternalIdentifier("/Q/A", {1, 1, 1}, -2)] = "a";
    setzeZeilen({{1, {1}}});
    const auto r = regel("/Q/A[1,0,1]", {Eintragsgruppe({eintrag("/Z/T[1,-1]")}, false)}, 0);
    // Making the units does not run the transformation yet, so this call stands outside the
    // expectation; the error comes with the second step.
    auto einheiten = r->werteAus(quellwerte, zielwerte, regelwerk);
    EXPECT_THROW(werteEinheitenAus(einheiten, quellwerte, zielwerte), std::runtime_error);
}

TEST_F(ZuordnungsregelTest, OnlyOnChangeDropsWhatTheTargetAlreadyHolds) {
    quellwerte[RtInternalIdentifier("/Q/B", {1, 1, 1}, -2)] = "gleich";
    quellwerte[RtInternalIdentifier("/Q/B", {1, 2, 1}, -2)] = "neu";
    // Both units write to target row 1, so this is the value they are compared with. "gleich" is
    // dropped as unchanged, "neu" differs and stays. The "alt" in row 2 plays no part.
    zielwerte[RtInternalIdentifier("/Z/T", {1, 1}, -2)] = "gleich";
    zielwerte[RtInternalIdentifier("/Z/T", {1, 2}, -2)] = "alt";
    setzeZeilen({{1, {1}}, {2, {2}}});
    const auto r =
        regel("/Q/B[1,0,1]", {Eintragsgruppe({eintrag("/Z/T[1,-1]", IfCondition(), false, true)}, false)}, 1,
              {1, 2});
    regelwerk.zeilen[7].zielzeile = 1;
    // The remaining suggestion keeps group 2; dropping the first one does not renumber it.
    EXPECT_EQ(werteAus(*r), std::vector<std::string>{"2:/Q/B[1,2,1]->/Z/T[1,1]=neu;"});
}

TEST_F(ZuordnungsregelTest, UnknownRepetitionKindIsAnError) {
    quellwerte[RtInternalIdentifier("/Q/B", {1, 1, 1}, -2)] = "x";
    setzeZeilen({{1, {1}}});
    const auto r = regel("/Q/B[1,0,1]", {Eintragsgruppe({eintrag("/Z/T[1,-1]")}, false)}, 9);
    // Neither the constructor nor this step objects to kind 9; it is reported when the units are
    // evaluated.
    auto einheiten = r->werteAus(quellwerte, zielwerte, regelwerk);
    try {
        werteEinheitenAus(einheiten, quellwerte, zielwerte);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Wiederholungsart 9");
    }
}

TEST_F(ZuordnungsregelTest, NoRowsNothingToEvaluate) {
    // setzeZeilen is not called, so the rule provider answers with a default ZeilenInfo, and that
    // must give an empty list, not an error.
    const auto r = regel("/Q/B[1,0,1]", {Eintragsgruppe({eintrag("/Z/T[1,-1]")}, false)}, 1);
    EXPECT_TRUE(r->werteAus(quellwerte, zielwerte, regelwerk).empty());
}

TEST_F(ZuordnungsregelTest, TablesThatDoNotFitTheSourceListsAreRefused) {
    // Key 1 has two groups here while the rules below have one source list. The first two calls
    // leave the groups empty and break the length of one of the last two tables: two repetition
    // kinds for one list, then an empty last table.
    std::map<int, std::vector<Eintragsgruppe>> gruppen{{1, {Eintragsgruppe(), Eintragsgruppe()}}};
    EXPECT_THROW(Zuordnungsregel(1, {"/Q/B[1,0,1]"}, {}, &ziel, "", "", false, {1, 1}, {1}),
                 std::runtime_error);
    EXPECT_THROW(Zuordnungsregel(1, {"/Q/B[1,0,1]"}, {}, &ziel, "", "", false, {1}, {}), std::runtime_error);
    EXPECT_THROW(Zuordnungsregel(1, {"/Q/B[1,0,1]"}, gruppen, &ziel, "", "", false, {1}, {1}),
                 std::runtime_error);
}

TEST(SummiereWerteTest, ExactSumWrittenWithTheFieldsSeparatorAndPlaces) {
    TestFeld feld("/Z/Summe");
    struct Fall {
        int stellen;
        char trenner;
        std::vector<std::string> texte;
        const char* summe;
    };
    // The configured places are a minimum: 0,1 + 0,2 gives "0,30" with two places, and 1.005 + 2
    // keeps all three digits. With zero places 1,5 + 1,5 loses its trailing zero and becomes "3".
    // Empty texts are skipped, and no texts at all give "0". In the last case -0,99995 is rounded
    // to four places, giving "-1,0000".
    const Fall faelle[] = {
        {2, ',', {"100,50", "20,25"}, "120,75"}, {2, ',', {"0,1", "0,2"}, "0,30"},
        {0, ',', {"1,5", "1,5"}, "3"},           {0, ',', {"0,1", "", "0,2"}, "0,3"},
        {2, '.', {"1.005", "2"}, "3.005"},       {0, ',', {}, "0"},
        {4, ',', {"-1", "0,0001"}, "-0,9999"},   {4, ',', {"-1", "0,00005"}, "-1,0000"},
    };
    for (const Fall& f : faelle) {
        // Both values are read anew from the field for each case, so the same object can serve all
        // of them.
        feld.werte["Nachkommastellen"] = f.stellen;
        feld.werte["DezimalTrenner"] = f.trenner;
        EXPECT_EQ(summiereWerte(feld, f.texte), f.summe);
    }
}

} // namespace
