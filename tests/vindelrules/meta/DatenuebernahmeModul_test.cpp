// The take-over keys through the keyed access of a module metadata built from
// synthetic tables, with the fields' own checks.

#include "vindelrules/meta/Datenuebernahme.h"

#include "tests/vindelrules/sorting/StandardSorterTestModul.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"
#include "vindelrules/meta/DatenImpl.h"
#include "vindelrules/meta/MetaZuordnung.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

namespace {

// Walks the whole keyed path once: five values go in, one comes back as a suggestion and four land
// in the map behind the third parameter.
TEST(DatenuebernahmeModulTest, KeyedAccessTakesOverWhatFitsAndRefusesTheRest) {
    const auto modul = sortiertestmodul::baue();
    test::FakeDefdatenSteuernummer referenzdaten;
    // boost::any matches by exact type, so the pointer is declared as const
    // IDefdatenSteuernummer*, and the data is cast to IDaten* below. A DatenImpl* would be stored
    // under its own type and not be recognised.
    const IDefdatenSteuernummer* defdaten = &referenzdaten;
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/A/B/N", {1, 2, 1}, -2), "30");
    daten.addWert(RtExternalIdentifier("/A/B/N", {1, 3, 1}, -2), "keine Zahl");
    daten.addWert(RtExternalIdentifier("/A/B/T", {1, 10, 1}, -2), "zu weit");
    daten.addWert(RtExternalIdentifier("/A/B/T", {1, 1, 1}, 1), "mit USB");
    daten.addWert(RtExternalIdentifier("/A/Unbekannt", {1, 1}, -2), "x");
    IdentifierWerte abgelehnt;

    boost::any antwort = modul->getWertParams("DatenuebernahmeInnerhalbVonVZ",
                                              {static_cast<IDaten*>(&daten), defdaten, &abgelehnt});
    // A reference into the answer, not a copy, so antwort must stay alive until the lists have
    // been released at the end.
    UebernahmeAntwort& vorschlaege = boost::any_cast<UebernahmeAntwort&>(antwort);
    ASSERT_EQ(vorschlaege.size(), 1u);
    const auto& quellen =
        boost::any_cast<const ZuordnungsQuelleinheit&>(vorschlaege[0][0]->getWert("Quelleinheit"));
    EXPECT_EQ(quellen[0]->getIndices(), (std::vector<int>{1, 2, 1}));
    std::vector<std::string> werte;
    for (const auto& [identifier, wert] : abgelehnt)
        werte.push_back(wert);
    // Sorting makes the comparison independent of the order in which the map keeps its
    // identifiers.
    std::sort(werte.begin(), werte.end());
    EXPECT_EQ(werte, (std::vector<std::string>{"keine Zahl", "mit USB", "x", "zu weit"}));
    loescheUebernahmeAntwort(vorschlaege);
}

TEST(DatenuebernahmeModulTest, KeyedAccessRefusesWithTheKeysMessages) {
    const auto modul = sortiertestmodul::baue();
    DatenImpl daten;
    try {
        modul->getWertParams("DatenuebernahmeInnerhalbVonVZ", {static_cast<IDaten*>(&daten)});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    }
    try {
        // Two maps are the right number and type for fill-in data, so the refusal comes from this
        // module not being a source data kind.
        modul->getWertParams("ZuordnungEinfuelldaten", {IdentifierWerte(), IdentifierWerte()});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf "
                     "den Quelldatenartmetadaten aufgerufen werden.");
    }
}

} // namespace
