// The rule table of the module: the counts of its rules, of the runs and trigger lists built from
// it, the form of every row, and a sample of rows whose messages hold what is easy to get wrong
// (quotes, placeholders, a very long text).
#include "tarq_50_2020/RegelFolgen.h"
#include "tarq_50_2020/TeilpruefungAusloeser.h"
#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

// Every count of the rule set, in one place: the rows and their kinds, the groups of each run,
// every rule in exactly one list, and every rule on exactly one trigger field. Adding a rule
// changes these figures and nothing else of the tests.
TEST(RegelTabelle, ZaehltRegelnLaeufeUndAusloeser) {
    const auto regeln = alleRegeln();
    EXPECT_EQ(regeln.size(), 192u);
    EXPECT_EQ(
        std::count_if(regeln.begin(), regeln.end(), [](const RegelEintrag& e) { return e.art == FEHLER; }),
        166);
    EXPECT_EQ(
        std::count_if(regeln.begin(), regeln.end(), [](const RegelEintrag& e) { return e.art == HINWEIS; }),
        26);

    // Form name (empty: document level) and the number of rules, group by group.
    using G = std::vector<std::pair<std::string, std::size_t>>;
    const auto gruppen = [](int regelart) {
        G liste;
        for (const RegelGruppe& g : regelLauf(regelart))
            liste.emplace_back(std::string(g.vordruck), g.regeln.size());
        return liste;
    };
    EXPECT_EQ(gruppen(FEHLER), (G{{"", 24}, {"USt2A", 118}, {"UN", 14}, {"FV", 5}, {"Vorsatzdat", 5}}));
    EXPECT_EQ(gruppen(HINWEIS), (G{{"", 1}, {"USt2A", 24}, {"UN", 1}}));
    EXPECT_EQ(gruppen(ALLE), (G{{"", 25}, {"USt2A", 142}, {"UN", 15}, {"FV", 5}, {"Vorsatzdat", 5}}));

    // Both kinds run every rule once, with the kind of its table row.
    std::map<std::string, int> gesehen;
    for (int art : {FEHLER, HINWEIS})
        for (const RegelGruppe& g : regelLauf(art))
            for (RegelId id : g.regeln) {
                EXPECT_EQ(regelEintrag(id).art, art) << regelEintrag(id).id;
                ++gesehen[std::string(regelEintrag(id).id)];
            }
    std::size_t alle = 0;
    for (const RegelGruppe& g : regelLauf(ALLE))
        alle += g.regeln.size();
    EXPECT_EQ(alle, 192u);
    EXPECT_EQ(gesehen.size(), 192u);
    for (const auto& [id, anzahl] : gesehen)
        EXPECT_EQ(anzahl, 1) << id;

    // Every rule hangs on exactly one of 98 fields.
    std::map<std::string, int> proRegel;
    std::set<int> nummern;
    int fehler = 0;
    int hinweise = 0;
    for (const TeilpruefungAusloeser& a : alleAusloeser()) {
        ++proRegel[std::string(regelEintrag(a.regel).id)];
        nummern.insert(a.nummer);
        EXPECT_EQ(a.art, regelEintrag(a.regel).art) << regelEintrag(a.regel).id;
        (a.art == FEHLER ? fehler : hinweise)++;
    }
    EXPECT_EQ(proRegel.size(), 192u);
    for (const auto& [id, anzahl] : proRegel)
        EXPECT_EQ(anzahl, 1) << id;
    EXPECT_EQ(nummern.size(), 98u);
    EXPECT_EQ(fehler, 166);
    EXPECT_EQ(hinweise, 26);
}

TEST(RegelTabelle, JedeZeileIstVollstaendigUndJedeIdEinmalig) {
    std::set<std::string_view> ids;
    for (const RegelEintrag& e : alleRegeln()) {
        SCOPED_TRACE(std::string(e.id));
        EXPECT_TRUE(ids.insert(e.id).second);
        EXPECT_FALSE(e.meldung.empty());
        EXPECT_FALSE(e.anker.empty());
        EXPECT_TRUE(e.pfad.starts_with("/") && e.pfad.ends_with("/" + std::string(e.id)));
        EXPECT_FALSE(e.nummer.empty());
        EXPECT_TRUE(
            std::all_of(e.nummer.begin(), e.nummer.end(), [](char c) { return c >= '0' && c <= '9'; }));
    }
}

TEST(RegelTabelle, IdUndZeileGehoerenZusammen) {
    const RegelEintrag& e = regelEintrag(RegelId::USt_30950_UN);
    EXPECT_EQ(e.id, "USt_30950_UN");
    EXPECT_EQ(e.pfad, "/UN/Anrech_Betr/USt_30950_UN");
    EXPECT_EQ(e.nummer, "30950");
    EXPECT_EQ(e.anker, "3202102");
    EXPECT_EQ(e.art, FEHLER);
    EXPECT_EQ(regelEintrag(RegelId::Vorsatzdaten_Zeitraum_VZ).nummer, "109000005");
    EXPECT_EQ(regelEintrag(RegelId::USt_2020_30937).art, HINWEIS);
}

struct MeldungsFall {
    const char* name;
    RegelId id;
    const char* meldung;
};

void PrintTo(const MeldungsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelTabelleMeldungen : public ::testing::TestWithParam<MeldungsFall> {};

TEST_P(RegelTabelleMeldungen, SindByteGenau) {
    EXPECT_EQ(regelEintrag(GetParam().id).meldung, GetParam().meldung);
}

const MeldungsFall MELDUNGS_FAELLE[] = {
    {"AnfuehrungszeichenUmZiffern", RegelId::USt_30093,
     "Es ist in jedem Fall anzugeben, ob die Steuer nach vereinbarten Entgelten (falls ja, bitte eine \"1\" "
     "eintragen), nach vereinnahmten Entgelten (falls ja, bitte eine \"2\" eintragen) oder nach vereinbarten "
     "und "
     "vereinnahmten Entgelten (falls ja, bitte eine \"3\" eintragen) berechnet wurde."},
    {"AnfuehrungszeichenUmBetrag", RegelId::USt_30915,
     "Das Vorauszahlungssoll ist in jedem Fall auszufüllen. Wurden keine Vorauszahlungen geleistet, ist der "
     "Wert "
     "\"0,00\" einzutragen."},
    {"FeldreferenzenAlsPlatzhalter", RegelId::USt_30089,
     "Der Besteuerungszeitraum 2020 der Umsatzsteuererklärung ist noch nicht abgelaufen. Bitte füllen Sie in "
     "diesem "
     "Fall den 1. Zeitraum (Feld $3001401@-2@1@1$) und gegebenenfalls den 2. Zeitraum (Feld "
     "$3001501@-2@1@1$) der "
     "Dauer der Unternehmereigenschaft aus."},
    {"ZeilennummerAlsPlatzhalter", RegelId::USt_2020_31005_FV,
     "Bei den Angaben zu den vertretenen Unternehmern wurde der $#1$. Unternehmer angegeben, der vorherige "
     "Unternehmer jedoch nicht."},
    {"VorsatzfeldAlsPlatzhalter", RegelId::Vorsatzdaten_ordNrArt_Steuernummer,
     "Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen "
     "Steuernummer "
     "abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären."},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelTabelleMeldungen, ::testing::ValuesIn(MELDUNGS_FAELLE),
                         [](const ::testing::TestParamInfo<MeldungsFall>& fall) { return fall.param.name; });

TEST(RegelTabelle, LangeMeldungEndetMitDerAdresseDerBehoerde) {
    const std::string_view meldung = regelEintrag(RegelId::USt_30809).meldung;
    EXPECT_GT(meldung.size(), 1000u);
    EXPECT_TRUE(meldung.starts_with("Der Wert in Zeile 109 zu Telekommunikations-, Rundfunk- und "));
    EXPECT_NE(
        meldung.find("(in Abschnitt \"Angaben zur Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG)\" "
                     "oder in Abschnitt \"Steuerpflichtige Lieferungen"),
        std::string_view::npos);
    EXPECT_TRUE(
        meldung.ends_with("Nähere Informationen zu der vorgenannten Sonderregelung erhalten Sie beim BZSt "
                          "(www.bzst.de)."));
}

} // namespace
} // namespace tarq_50_2020
