// The trigger lists of the partial check, built from the rule table, against the module's field
// table: each rule by its anchor field's internal number and form, in run order (that every rule
// hangs on exactly one field: RegelTabelle_test.cpp).

#include "tarq_50_2020/TeilpruefungAusloeser.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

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
