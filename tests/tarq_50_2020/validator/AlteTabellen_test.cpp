// Transitional: the rule sequences and trigger lists built from the rule table against the former
// hand-written tables RegelFolgen.def and TeilpruefungAusloeser.def, entry by entry.

#include "tarq_50_2020/RegelFolgen.h"
#include "tarq_50_2020/TeilpruefungAusloeser.h"

#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

// One row of the sequence table. gruppe holds the macro's group name as text, not the form name,
// so a row can be matched to a RegelGruppe only by way of ALTE_GRUPPEN.
struct AlteFolge {
    std::string gruppe;
    int art;
    RegelId id;
};

// RegelFolgen.def is expanded twice. Here GRUPPE expands to nothing, so just the REGELFOLGE lines
// yield elements; the #undef pair lets the next table give both macros other meanings.
const std::vector<AlteFolge> ALTE_FOLGEN = {
#define GRUPPE(gruppe, vordruck)
#define REGELFOLGE(gruppe, art, id) {#gruppe, art, RegelId::id},
#include "tarq_50_2020/RegelFolgen.def"
#undef REGELFOLGE
#undef GRUPPE
};

const std::vector<std::pair<std::string, std::string>> ALTE_GRUPPEN = {
#define GRUPPE(gruppe, vordruck) {#gruppe, vordruck},
#define REGELFOLGE(gruppe, art, id)
#include "tarq_50_2020/RegelFolgen.def"
#undef REGELFOLGE
#undef GRUPPE
};

// The former construction: per group the rows of the kind (both for ALLE) in table order, groups
// without rows left out.
std::vector<std::pair<std::string, std::vector<RegelId>>> alterLauf(int regelart) {
    // The order of the groups comes from ALTE_GRUPPEN and the order inside a group from
    // ALTE_FOLGEN, so rows of one group need not stand together in the table.
    std::vector<std::pair<std::string, std::vector<RegelId>>> lauf;
    for (const auto& [gruppe, vordruck] : ALTE_GRUPPEN) {
        std::vector<RegelId> regeln;
        for (const AlteFolge& f : ALTE_FOLGEN)
            if (f.gruppe == gruppe && (regelart == ALLE || f.art == regelart))
                regeln.push_back(f.id);
        if (!regeln.empty())
            lauf.emplace_back(vordruck, regeln);
    }
    return lauf;
}

TEST(AlteTabellen, DerivedSequencesEqualTheFormerTable) {
    for (int art : {FEHLER, HINWEIS, ALLE}) {
        // Groups are copied into owning strings and vectors, so one comparison covers the order of
        // groups, their forms and the order of their rules.
        std::vector<std::pair<std::string, std::vector<RegelId>>> neu;
        for (const RegelGruppe& g : regelLauf(art))
            neu.emplace_back(std::string(g.vordruck), std::vector<RegelId>(g.regeln.begin(), g.regeln.end()));
        EXPECT_EQ(neu, alterLauf(art)) << art;
    }
}

struct AlterAusloeser {
    int nummer;
    std::string feld;
    std::string vordruck;
    int art;
    RegelId regel;
    friend bool operator==(const AlterAusloeser&, const AlterAusloeser&) = default;
};

TEST(AlteTabellen, DerivedTriggersEqualTheFormerTable) {
    const std::vector<AlterAusloeser> alt = {
#define AUSLOESER(nummer, feld, vordruck, art, id) {nummer, feld, vordruck, art, RegelId::id},
#include "tarq_50_2020/TeilpruefungAusloeser.def"
#undef AUSLOESER
    };
    std::vector<AlterAusloeser> neu;
    for (const TeilpruefungAusloeser& a : alleAusloeser())
        neu.push_back({a.nummer, std::string(a.feld), std::string(a.vordruck), a.art, a.regel});
    // A length mismatch has to end the test here, because the loop below indexes neu up to alt's
    // size.
    ASSERT_EQ(neu.size(), alt.size());
    for (std::size_t i = 0; i < alt.size(); ++i)
        EXPECT_TRUE(neu[i] == alt[i]) << i;
    // A number without a row in alt leaves erwartet empty, so for -1, say, the lookup must return
    // an empty range and not throw.
    for (int nummer = -1; nummer <= 223; ++nummer)
        for (int art : {FEHLER, HINWEIS}) {
            std::vector<RegelId> erwartet;
            for (const AlterAusloeser& a : alt)
                if (a.nummer == nummer && a.art == art)
                    erwartet.push_back(a.regel);
            std::vector<RegelId> gefunden;
            for (const TeilpruefungAusloeser& a : ausloeserVon(nummer, art))
                gefunden.push_back(a.regel);
            EXPECT_EQ(gefunden, erwartet) << nummer << " " << art;
        }
}

} // namespace
} // namespace tarq_50_2020
