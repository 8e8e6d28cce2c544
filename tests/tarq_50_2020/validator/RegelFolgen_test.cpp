// The fixed rule sequences of a full run, built from the rule table: the rules at the ends of each
// list and the hint-before-error order of a run of both kinds (their sizes: RegelTabelle_test.cpp).

#include "tarq_50_2020/RegelFolgen.h"

#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

std::vector<std::string> ids(std::span<const RegelId> regeln) {
    std::vector<std::string> namen;
    for (RegelId id : regeln)
        namen.emplace_back(regelEintrag(id).id);
    return namen;
}

TEST(RegelFolgen, BothKindsRunPerGroupTheHintListThenTheErrorList) {
    std::map<std::string, std::vector<std::string>> erwartet;
    for (int art : {HINWEIS, FEHLER})
        for (const RegelGruppe& g : regelLauf(art)) {
            std::vector<std::string>& liste = erwartet[std::string(g.vordruck)];
            const std::vector<std::string> dazu = ids(g.regeln);
            liste.insert(liste.end(), dazu.begin(), dazu.end());
        }
    for (const RegelGruppe& g : regelLauf(ALLE))
        EXPECT_EQ(ids(g.regeln), erwartet[std::string(g.vordruck)]) << g.vordruck;
}

TEST(RegelFolgen, ListEndsAndNeighbours) {
    const auto& fehler = regelLauf(FEHLER);
    EXPECT_EQ(ids(fehler[0].regeln).front(), "USt_30096");
    EXPECT_EQ(ids(fehler[0].regeln).back(), "Vorsatzdaten_Zeitraum_Pflichtfeld");
    EXPECT_EQ(ids(fehler[1].regeln).front(), "USt_30675");
    EXPECT_EQ(ids(fehler[1].regeln).back(), "USt_30911");
    EXPECT_EQ(ids(fehler[2].regeln).back(), "USt_30950_UN");
    EXPECT_EQ(ids(fehler[3].regeln),
              (std::vector<std::string>{"USt_2020_31000_FV", "USt_2020_31002_FV", "USt_2020_31003_FV",
                                        "USt_2020_31004_FV", "USt_2020_31005_FV"}));
    EXPECT_EQ(ids(fehler[4].regeln).back(), "Vorsatzdaten_ordNrArt_NeuaufnahmeStNr");
    EXPECT_EQ(ids(regelLauf(HINWEIS)[1].regeln).back(), "USt_30936");

    // A run of both kinds: each group's hints come first, its first error right after them.
    const auto& alle = regelLauf(ALLE);
    const auto hinweise = [](std::size_t gruppe) { return regelLauf(HINWEIS)[gruppe].regeln.size(); };
    EXPECT_EQ(ids(alle[0].regeln)[0], "USt_30089");
    EXPECT_EQ(ids(alle[0].regeln)[hinweise(0)], "USt_30096");
    EXPECT_EQ(ids(alle[1].regeln)[0], "USt_30097");
    EXPECT_EQ(ids(alle[1].regeln)[hinweise(1)], "USt_30675");
    EXPECT_EQ(ids(alle[2].regeln)[0], "USt_30684_UN");
    EXPECT_EQ(ids(alle[2].regeln)[hinweise(2)], "USt_30610_UN");
}

// The UN rules on the presence of the forms run at document level, so they run without the form.
TEST(RegelFolgen, PresenceRulesOfTheAnnexesAreDocumentLevel) {
    const std::vector<std::string> dokument = ids(regelLauf(FEHLER)[0].regeln);
    for (const char* id : {"USt_30673_UN", "USt_30545_UN", "USt_2020_31001_FV"})
        EXPECT_NE(std::find(dokument.begin(), dokument.end(), id), dokument.end()) << id;
}

TEST(RegelFolgen, OtherRuleKindsAreNotSupported) {
    for (int art : {7, 3, -1}) {
        try {
            regelLauf(art);
            ADD_FAILURE() << art;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Regelart " + std::to_string(art) + " wird nicht unterstuetzt.");
        }
    }
}

} // namespace
} // namespace tarq_50_2020
