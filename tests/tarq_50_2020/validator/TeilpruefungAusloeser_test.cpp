// The trigger table of the partial check against the module's field table and rule table: every
// rule hangs on exactly one field, by that field's internal number.

#include "tarq_50_2020/TeilpruefungAusloeser.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

TEST(TeilpruefungAusloeser, EveryRuleHangsOnExactlyOneOfNinetyEightFields) {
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

TEST(TeilpruefungAusloeser, NumbersAndFormsAreThoseOfTheFieldTable) {
    const auto& meta = Meta_tarq_50_2020::getInstanz().getMetaDataValidierung();
    for (const TeilpruefungAusloeser& a : alleAusloeser()) {
        const std::string feld(a.feld);
        EXPECT_EQ(meta.getInterneNummer(feld), a.nummer) << feld;
        EXPECT_EQ(meta.getPfadName(feld).rfind("/" + std::string(a.vordruck) + "/", 0), 0u) << feld;
    }
}

TEST(TeilpruefungAusloeser, LookupByNumberAndKindKeepsTheRunOrder) {
    const auto namen = [](int nummer, int art) {
        std::vector<std::string> ids;
        for (const TeilpruefungAusloeser& a : ausloeserVon(nummer, art))
            ids.emplace_back(regelEintrag(a.regel).id);
        return ids;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(namen(40, FEHLER),
              (L{"USt_30700", "USt_30705", "USt_30720", "USt_30725", "USt_30730", "USt_30760", "USt_30735"}));
    EXPECT_EQ(namen(40, HINWEIS), (L{"USt_30814"}));
    EXPECT_EQ(namen(114, HINWEIS), (L{"USt_30810", "USt_30811"}));
    EXPECT_EQ(namen(197, FEHLER), (L{"USt_30348_UN", "USt_30418_UN", "USt_30950_UN", "USt_30545_UN"}));
    EXPECT_EQ(namen(160, HINWEIS), L{});
    EXPECT_EQ(namen(0, FEHLER), L{});
    EXPECT_EQ(namen(222, FEHLER), L{});
    EXPECT_EQ(namen(-1, HINWEIS), L{});
}

} // namespace
} // namespace tarq_50_2020
