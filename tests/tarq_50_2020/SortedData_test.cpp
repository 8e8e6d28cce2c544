#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "FormalePruefungTestDaten.h"

#include "vindelrules/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace formale_pruefung_test;

// The module installs the standard sorter: its (empty) sort description hands back a new data
// object with the same values, and the caller's input passes to the sorter.
TEST(SortedData, TheModuleSortsThroughTheStandardSorter) {
    tarq_50_2020::Meta_tarq_50_2020 meta;
    auto* eingabe = new MapDaten();
    eingabe->mit("3011301", {1, 1}, "100");
    ErgebnisProtokoll ergebnis;
    const boost::any antwort =
        meta.getWertParams("SortedData", {boost::any(static_cast<vindelrules_39_0::IDaten*>(eingabe)),
                                          boost::any(static_cast<vindelrules_39_0::IErgebnis*>(&ergebnis))});
    const std::unique_ptr<vindelrules_39_0::IDaten> sortiert(
        boost::any_cast<vindelrules_39_0::IDaten*>(antwort));
    ASSERT_NE(sortiert, nullptr);
    EXPECT_EQ(sortiert->getWert(vindelrules_39_0::RtExternalIdentifier("3011301", {1, 1}, -2)), "100");
}

} // namespace
