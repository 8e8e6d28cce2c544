/*
 * Runs the sorter on small hand-built data and checks whether a new, renumbered object or the
 * untouched input comes back. The tests fill a DatenImpl through zeilen257, pass it on with a
 * module's metadata and a sink for findings, then compare addresses, contents or findings.
 * Ownership travels with the data: a returned pointer goes straight into a unique_ptr, and the raw
 * input pointer then serves only to compare addresses. The last test takes the way through the
 * module's keyed access instead of calling a StandardSorter itself.
 */
#include "vindelrules/sorting/StandardSorter.h"

#include "tests/vindelrules/sorting/StandardSorterTestModul.h"
#include "vindelrules/meta/DatenImpl.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::sortiertestmodul;

namespace {

// Occurrence text "name[i,j,...]" to value, in identifier order.
std::map<std::string, std::string> inhalt(const IDaten& daten) {
    // An identifier delivered twice would keep only its last value, and the map hides the
    // iterator's own sequence. Comparisons built on this check which value sits at which indices,
    // not the order of delivery.
    std::map<std::string, std::string> werte;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        std::string text = id.getName() + "[";
        for (std::size_t i = 0; i < id.getIndices().size(); ++i)
            text += (i ? "," : "") + std::to_string(id.getIndices()[i]);
        text += "]";
        if (id.getUsb() != -2)
            text += "@" + std::to_string(id.getUsb());
        werte[text] = it->getWert();
    }
    return werte;
}

class StandardSorterTest : public ::testing::Test {
protected:
    // The input is handed over to the sorter, as callers do.
    std::unique_ptr<DatenImpl> zeilen257() {
        auto daten = std::make_unique<DatenImpl>();
        const auto setze = [&](const char* name, std::vector<int> indices, const char* wert) {
            daten->addWert(RtExternalIdentifier(name, std::move(indices), -2), wert);
        };
        // The second index is the row. Rows 2, 5 and 7 hold 30, 10 and 20 in N, so ordering by N
        // gives 5, 7, 2, which differs from the order of insertion. The last index of T varies (2,
        // 1, 3) to make its renumbering to 1 visible.
        setze("/A/B/N", {1, 2, 1}, "30");
        setze("/A/B/T", {1, 2, 2}, "zwei");
        setze("/A/B/N", {1, 5, 1}, "10");
        setze("/A/B/T", {1, 5, 1}, "fuenf");
        setze("/A/B", {1, 5}, "gruppentext");
        setze("/A/B/C/X", {1, 5, 3, 1}, "unten");
        setze("/A/B/N", {1, 7, 1}, "20");
        setze("/A/B/T", {1, 7, 3}, "sieben");
        return daten;
    }

    // gtest builds a new fixture object for each test, so neither findings nor an installed sorter
    // carry over to the next one.
    std::unique_ptr<MetaDatenartVZApp> modul = baue();
    SammelErgebnis ergebnis;
};

TEST_F(StandardSorterTest, RowsComeBackInKeyOrderRenumbered) {
    StandardSorter sorter(&modul->getMetaDataValidierung());
    IDaten* eingabe = zeilen257().release();
    const std::unique_ptr<IDaten> sortiert(sorter.sortiere(eingabe, &ergebnis, nullptr));

    ASSERT_NE(sortiert.get(), eingabe);
    EXPECT_TRUE(ergebnis.befunde.empty());
    // Former rows 5, 7, 2 become 1, 2, 3; field values end in the index 1; the
    // group text keeps the row's indices only; the unsorted group below keeps
    // its row number 3.
    const std::map<std::string, std::string> erwartet = {
        {"/A/B[1,1]", "gruppentext"},   {"/A/B/N[1,1,1]", "10"},   {"/A/B/T[1,1,1]", "fuenf"},
        {"/A/B/C/X[1,1,3,1]", "unten"}, {"/A/B/N[1,2,1]", "20"},   {"/A/B/T[1,2,1]", "sieben"},
        {"/A/B/N[1,3,1]", "30"},        {"/A/B/T[1,3,1]", "zwei"},
    };
    EXPECT_EQ(inhalt(*sortiert), erwartet);
}

TEST_F(StandardSorterTest, WithoutSortKeysTheInputComesBackUnchecked) {
    // The sorter receives a pointer to this module's metadata, so the module is declared first and
    // destroyed last.
    const auto unsortiert = baue(KEINE_SORTIERUNG);
    StandardSorter sorter(&unsortiert->getMetaDataValidierung());
    auto daten = zeilen257();
    daten->addWert(RtExternalIdentifier("/A/Unbekannt", {1, 1}, -2), "x");
    IDaten* eingabe = daten.release();
    const std::unique_ptr<IDaten> antwort(sorter.sortiere(eingabe, &ergebnis, nullptr));
    EXPECT_EQ(antwort.get(), eingabe);
    EXPECT_TRUE(ergebnis.befunde.empty());
}

TEST_F(StandardSorterTest, DataWithFormalErrorsStayUnsortedAndTheErrorsAreReported) {
    StandardSorter sorter(&modul->getMetaDataValidierung());
    auto daten = zeilen257();
    daten->addWert(RtExternalIdentifier("/A/B/N", {1, 8, 1}, -2), "keine Zahl");
    // Taken while the test still owns the data; the comparison below shows that the refused sort
    // left names, indices and values as they were.
    const auto vorher = inhalt(*daten);
    IDaten* eingabe = daten.release();
    const std::unique_ptr<IDaten> antwort(sorter.sortiere(eingabe, &ergebnis, nullptr));
    EXPECT_EQ(antwort.get(), eingabe);
    EXPECT_EQ(inhalt(*antwort), vorher);
    ASSERT_EQ(ergebnis.befunde.size(), 1u);
    // With start position 0, rfind can match only at the beginning, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(ergebnis.befunde[0].rfind("formalePruefung:", 0), 0u) << ergebnis.befunde[0];
}

// Findings the caller's sink held before are not the sorter's business.
TEST_F(StandardSorterTest, EarlierFindingsOfTheSinkDoNotStopTheSort) {
    ergebnis.addFehler("frueher", "x", RtExternalIdentifier("F", {1}, -2), "", 1, {}, {}, {});
    StandardSorter sorter(&modul->getMetaDataValidierung());
    IDaten* eingabe = zeilen257().release();
    const std::unique_ptr<IDaten> sortiert(sorter.sortiere(eingabe, &ergebnis, nullptr));
    EXPECT_NE(sortiert.get(), eingabe);
}

TEST_F(StandardSorterTest, MissingSinkIsRefusedAndTheInputStaysTheCallers) {
    StandardSorter sorter(&modul->getMetaDataValidierung());
    // The unique_ptr keeps ownership and passes only get(). Had the sorter deleted the data before
    // throwing, the read below would touch freed memory and the destructor would delete it again.
    const auto daten = zeilen257();
    EXPECT_THROW(sorter.sortiere(daten.get(), nullptr, nullptr), std::invalid_argument);
    EXPECT_EQ(daten->getWert(RtExternalIdentifier("/A/B/N", {1, 2, 1}, -2)), "30");
}

TEST_F(StandardSorterTest, KeyedAccessSortsThroughTheInstalledSorter) {
    // The keyed access hands back exactly the object the installed sorter made, not its input.
    const MetaDatenartVZApp::DatenSortierer standard = standardDatenSortierer();
    IDaten* vomSortierer = nullptr;
    // The lambda refers to locals of this test, so the installed sorter may be called only while
    // the test body runs.
    modul->setDatenSortierer([&](const IMetaDataValidierung& meta, IDaten* d, IErgebnis* e, ILogger* l) {
        vomSortierer = standard(meta, d, e, l);
        return vomSortierer;
    });
    IDaten* eingabe = zeilen257().release();
    // boost::any stores the exact static type. Without the cast the second argument would hold a
    // SammelErgebnis*, which an any_cast to IErgebnis* does not match.
    const boost::any antwort = modul->getWertParams(
        "SortedData", {boost::any(eingabe), boost::any(static_cast<IErgebnis*>(&ergebnis))});
    const std::unique_ptr<IDaten> sortiert(boost::any_cast<IDaten*>(antwort));
    ASSERT_NE(vomSortierer, nullptr);
    EXPECT_EQ(sortiert.get(), vomSortierer);
    ASSERT_NE(sortiert.get(), eingabe);
    EXPECT_EQ(sortiert->getWert(RtExternalIdentifier("/A/B/N", {1, 1, 1}, -2)), "10");
}

} // namespace
