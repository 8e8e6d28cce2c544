/*
 * Checks PrintDaten, the object through which the print code reads one data block, against two
 * sources of metadata. The first fixture takes the module's own metadata and a block of four
 * values and asks for Kennzahl, field type, display text and paths. The second builds a small
 * metadata tree by hand and fills rows of /F/Zeilen. There the tests read the block back after
 * construction, because the constructor itself sorts the rows and rewrites the block. Metadata and
 * rows therefore have to be complete before a PrintDaten is built over them.
 */
#include "comp/tarqqov2/print/PrintDaten.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "MetaFakes.h"
#include "PluginFakes.h"

#include <gtest/gtest.h>

namespace tarq::qov2 {
namespace {

using test::FakeMeta;
using test::MetaOnlyValidator;

// --- On the module's own metadata -------------------------------------------------------------

class PrintDatenModul : public testhost::FakeHostTest {
protected:
    // The four values stand for different kinds of field: one with a Kennzahl, a text, an
    // enumeration and an amount. Field 3000902 is not set, which several tests use as a path
    // without a value.
    void SetUp() override {
        FakeHostTest::SetUp();
        block.addWert(QOVIdentifier("/USt2A/Ber_Erkl/3000601", {1, 1}), "1");
        block.addWert(QOVIdentifier("/USt2A/Allg/Unternehmen/3000901", {1, 1}), "Muster GmbH");
        block.addWert(QOVIdentifier("/USt2A/Allg/Best_Art/3002203", {1, 1}), "2");
        block.addWert(QOVIdentifier("/USt2A/Umsaetze/Ums_allg/3003303", {1, 1}), "1000");
    }
    PrintDaten daten() { return PrintDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten); }
    // Uses the same indices {1, 1} as the values added in SetUp; with other indices the identifier
    // would no longer match the stored one.
    static QOVIdentifier id(const std::string& pfad) { return QOVIdentifier(pfad, {1, 1}); }

    MetaOnlyValidator validator{tarq_50_2020::getMeta_tarq_50_2020()};
    QOVErklDaten block;
    testhost::FakeSteuerfall steuerfall;
    testhost::FakeDefdaten defdaten;
};

TEST_F(PrintDatenModul, ConstructionLeavesTheBlockAsItIs) {
    // Has to be a copy. A reference into the block would compare the values with themselves and
    // hide a change made by the constructor.
    const QOVWerte vorher = block.getWerte();
    PrintDaten printDaten = daten();
    EXPECT_EQ(block.getWerte(), vorher);
    EXPECT_TRUE(log().zeilen.empty());
    EXPECT_EQ(printDaten.getWert(id("/USt2A/Allg/Unternehmen/3000901")), "Muster GmbH");
    // A field without a value answers with an empty text, not with an error; the log was still
    // empty after construction.
    EXPECT_EQ(printDaten.getWert(id("/USt2A/Allg/Unternehmen/3000902")), "");
    EXPECT_EQ(printDaten.getNutzdatenblock(), &block);
}

TEST_F(PrintDatenModul, KennzahlAndSachbereichUntilTheStatusIsSet) {
    PrintDaten printDaten = daten();
    const QOVIdentifier berichtigt = id("/USt2A/Ber_Erkl/3000601");
    EXPECT_EQ(printDaten.getKennzahl(berichtigt), "110");
    EXPECT_EQ(printDaten.getSachbereich(berichtigt), "11");
    EXPECT_EQ(printDaten.getKennzahl(id("/USt2A/Allg/Unternehmen/3000901")), "");
    // Setting the status switches both lookups off: the field that gave 110 and 11 above now gives
    // empty texts. The earlier expectations must therefore stay before this call.
    printDaten.setStatus(true);
    EXPECT_EQ(printDaten.getKennzahl(berichtigt), "");
    EXPECT_EQ(printDaten.getSachbereich(berichtigt), "");
}

TEST_F(PrintDatenModul, FieldMetadata) {
    PrintDaten printDaten = daten();
    const QOVIdentifier name = id("/USt2A/Allg/Unternehmen/3000901");
    const QOVIdentifier betrag = id("/USt2A/Umsaetze/Ums_allg/3003303");
    EXPECT_EQ(printDaten.getFeldtyp(name), "String");
    EXPECT_EQ(printDaten.getFeldtyp(id("/USt2A/Allg/Best_Art/3002203")), "Enumeration");
    // A text field answers -1 and the whole-number amount 0. An unknown field also gives 0, as the
    // next test shows, so 0 alone does not prove that a field is known.
    EXPECT_EQ(printDaten.getNachkommastellen(name), -1);
    EXPECT_EQ(printDaten.getNachkommastellen(betrag), 0);
    EXPECT_EQ(printDaten.getFormat(name), "");
    EXPECT_FALSE(printDaten.istErsteSeiteFeld(name));
    EXPECT_FALSE(printDaten.pruefeFeld(name));
    // A failed metadata lookup writes to the log, so an empty log shows that the fields asked for
    // above were found.
    EXPECT_TRUE(log().zeilen.empty());
}

TEST_F(PrintDatenModul, FieldUnknownToTheMetadataGetsTheEmptyAnswer) {
    PrintDaten printDaten = daten();
    const QOVIdentifier fremd = id("/USt2A/Allg/Unbekannt");
    EXPECT_EQ(printDaten.getNachkommastellen(fremd), 0);
    EXPECT_EQ(printDaten.getFeldtyp(fremd), "");
    EXPECT_FALSE(printDaten.istErsteSeiteFeld(fremd));
    EXPECT_EQ(printDaten.getAnzeigewert("/USt2A/Allg/Unbekannt", "x"), "x");
    // One message for each of the four lookups above: an unknown field is reported again on every
    // request, and the display lookup still hands its value back unchanged.
    EXPECT_EQ(log().anzahl("Meta-Informationen zum Feld /USt2A/Allg/Unbekannt nicht gefunden"), 4u);
    EXPECT_TRUE(log().hat(3, "Meta-Informationen zum Feld /USt2A/Allg/Unbekannt nicht gefunden"));
}

TEST_F(PrintDatenModul, DisplayTextOfAnEnumerationValue) {
    PrintDaten printDaten = daten();
    EXPECT_EQ(printDaten.getAnzeigewert("/USt2A/Allg/Best_Art/3002203", "2"), "vereinnahmte Entgelte");
    // The enumeration has no display text for 7, so the value itself comes back.
    EXPECT_EQ(printDaten.getAnzeigewert("/USt2A/Allg/Best_Art/3002203", "7"), "7");
}

TEST_F(PrintDatenModul, PathIteratorStartsAtTheFirstOccurrenceAndRunsToTheEnd) {
    PrintDaten printDaten = daten();
    EXPECT_TRUE(printDaten.istFeldnameEindeutig());
    EXPECT_TRUE(printDaten.existiertPfad("/USt2A/Allg/Unternehmen/3000901"));
    EXPECT_FALSE(printDaten.existiertPfad("/USt2A/Allg/Unternehmen/3000902"));
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> iterator;
    ASSERT_TRUE(printDaten.createPfadIterator("/USt2A/Allg/Unternehmen/3000901", iterator));
    std::vector<std::string> pfade;
    for (; iterator->hasNext(); iterator->next()) {
        pfade.push_back(iterator->getIdentifier().getName());
    }
    // The iterator is not limited to the path it was created for; it runs on through the block in
    // path order, not in the order of insertion. Of the four values, /USt2A/Allg/Best_Art/3002203
    // is missing because it sorts before the starting point.
    EXPECT_EQ(pfade, (std::vector<std::string>{"/USt2A/Allg/Unternehmen/3000901", "/USt2A/Ber_Erkl/3000601",
                                               "/USt2A/Umsaetze/Ums_allg/3003303"}));
    // Keeps the pointer so that the failing call can be shown to leave the caller's iterator
    // untouched.
    const auto vorher = iterator;
    EXPECT_FALSE(printDaten.createPfadIterator("/USt2A/Allg/Unternehmen/3000902", iterator));
    EXPECT_EQ(iterator, vorher);
}

TEST_F(PrintDatenModul, FieldNameToPath) {
    PrintDaten printDaten = daten();
    std::string pfad = "alt";
    EXPECT_TRUE(printDaten.findeFeldname("3000901", pfad));
    EXPECT_EQ(pfad, "/USt2A/Allg/Unternehmen/3000901");
    // A marker value: the failed search must return false without clearing or overwriting the
    // output text.
    pfad = "alt";
    EXPECT_FALSE(printDaten.findeFeldname("9999999", pfad));
    EXPECT_EQ(pfad, "alt");
}

TEST_F(PrintDatenModul, WithoutValidatorNothingIsAskedAndNothingSorted) {
    PrintDaten printDaten(&block, 0, 1, nullptr, &steuerfall, "a.pdf", &defdaten);
    // The same metadata answers true when a validator is passed, and the field below then has
    // Kennzahl 110. Without a validator both fall back to the empty answer instead of failing.
    EXPECT_FALSE(printDaten.istFeldnameEindeutig());
    EXPECT_EQ(printDaten.getKennzahl(id("/USt2A/Ber_Erkl/3000601")), "");
    std::string pfad;
    EXPECT_FALSE(printDaten.findeFeldname("3000901", pfad));
}

// --- On a hand-made metadata ------------------------------------------------------------------

class PrintDatenSortierung : public testhost::FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        // With names that are not unique, an identifier carries one index per path level, hence
        // the three indices used by zeile instead of the two in the fixture above.
        meta.werte["Feldnamen_Eindeutig"] = false;
        meta.behaelter("/F", true).werte["ContainerListe"] =
            std::vector<const vindelrules_39_0::IMetaContainer*>{&meta.behaelter("/F/Zeilen", false)};
    }
    // The rows of /F/Zeilen ordered by the index field /F/Zeilen/Art.
    void sortiereNach(const std::string& feldtyp, std::vector<std::string> werte,
                      std::vector<std::string> anzeige) {
        test::FakeFeld& art = meta.feld("/F/Zeilen/Art");
        art.werte["Feldtyp"] = feldtyp;
        // The two lists belong together by position: with {"a", "b"} and {"Anfang", "Beide"}, the
        // value b ranks second and is shown as Beide.
        art.werte["EnumerationWerte"] = std::move(werte);
        art.werte["EnumerationOberflaechenwerte"] = std::move(anzeige);
        indexFelder.push_back(&art);
        // The map holds containers as pointers to the const interface, so both casts are needed to
        // reach the writable values of the fake. What is stored is the address of indexFelder, not
        // a copy, so that vector has to outlive its use by the metadata.
        static_cast<test::FakeContainer*>(
            const_cast<vindelrules_39_0::IMetaContainer*>(meta.container["/F/Zeilen"]))
            ->werte["IndexFields"] =
            static_cast<const std::vector<const vindelrules_39_0::IMetaFeld*>*>(&indexFelder);
    }
    // One index per level: the row of /F/Zeilen is the second.
    void zeile(int nummer, const std::string& art, const std::string& betrag) {
        block.addWert(QOVIdentifier("/F/Zeilen/Art", {1, nummer, 1}), art);
        block.addWert(QOVIdentifier("/F/Zeilen/Betrag", {1, nummer, 1}), betrag);
    }
    // Maps row number to value for one path. Since at(1) throws on an identifier with fewer than
    // two indices, this suits identifiers built as in zeile.
    std::map<std::string, std::string> werteVon(const std::string& pfad) const {
        std::map<std::string, std::string> ergebnis;
        for (const auto& [identifier, wert] : block.getWerte()) {
            if (identifier.getName() == pfad) {
                ergebnis[std::to_string(identifier.getIndices().at(1))] = wert;
            }
        }
        return ergebnis;
    }

    FakeMeta meta;
    MetaOnlyValidator validator{meta};
    std::vector<const vindelrules_39_0::IMetaFeld*> indexFelder;
    QOVErklDaten block;
    testhost::FakeSteuerfall steuerfall;
    testhost::FakeDefdaten defdaten;
};

TEST_F(PrintDatenSortierung, EnumerationOrderRenumbersTheRowsAndShowsTheDisplayTexts) {
    sortiereNach("Enumeration", {"a", "b", "c"}, {"Anfang", "Beide", "Chef"});
    test::FakeFeld& betrag = meta.feld("/F/Zeilen/Betrag");
    zeile(1, "c", "30");
    zeile(2, "a", "10");
    zeile(7, "b", "20");
    PrintDaten printDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    // The ranks a, b, c bring the rows 2, 7 and 1 into this order, and they are numbered anew from
    // 1. The gap before row 7 disappears, and the amounts move along with their index field.
    EXPECT_EQ(werteVon("/F/Zeilen/Betrag"),
              (std::map<std::string, std::string>{{"1", "10"}, {"2", "20"}, {"3", "30"}}));
    EXPECT_EQ(werteVon("/F/Zeilen/Art"),
              (std::map<std::string, std::string>{{"1", "Anfang"}, {"2", "Beide"}, {"3", "Chef"}}));
    // The row's index value reaches the Kennzahl lookup.
    EXPECT_EQ(printDaten.getKennzahl(QOVIdentifier("/F/Zeilen/Betrag", {1, 2, 1})), "KZ");
    // Row 2 now shows Beide in the block, yet the lookup receives b. The original value must
    // therefore be kept apart from the display text that replaces it.
    EXPECT_EQ(betrag.letzterWert, "b");
}

TEST_F(PrintDatenSortierung, NumbersSortAsWholeNumbers) {
    sortiereNach("Zahl", {}, {});
    zeile(1, "10", "zehn");
    zeile(2, "9", "neun");
    // The temporary is gone at the end of this statement; what is checked is the change its
    // constructor left in the block. As texts, "10" would come before "9", so neun in row 1 shows
    // the comparison by number.
    PrintDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    EXPECT_EQ(werteVon("/F/Zeilen/Betrag"),
              (std::map<std::string, std::string>{{"1", "neun"}, {"2", "zehn"}}));
}

TEST_F(PrintDatenSortierung, RowWithoutRankKeepsItsNumber) {
    sortiereNach("Enumeration", {"a"}, {"Anfang"});
    // The value z is not in the enumeration list, so the row gets no rank and stays at 5 instead
    // of moving to 1.
    zeile(5, "z", "funf");
    PrintDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    EXPECT_EQ(werteVon("/F/Zeilen/Betrag"), (std::map<std::string, std::string>{{"5", "funf"}}));
}

TEST_F(PrintDatenSortierung, NamesNotUniqueGiveOneIndexPerLevelAndNoFieldNameLookup) {
    block.addWert(QOVIdentifier("/F/Zeilen/Art", {1, 1, 1}), "a");
    PrintDaten printDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    EXPECT_TRUE(printDaten.existiertPfad("/F/Zeilen/Art"));
    std::string pfad = "alt";
    // The block does hold a field named Art, but with names that are not unique the short name is
    // refused and the output text stays as it was.
    EXPECT_FALSE(printDaten.findeFeldname("Art", pfad));
    EXPECT_EQ(pfad, "alt");
}

TEST_F(PrintDatenSortierung, NullContainersAreLoggedAndSkipped) {
    // Two ways to lack a container: a null entry in the list, reported by its position 0, and the
    // context /G, whose entry is erased from the map and which is reported by its path.
    meta.liste.insert(meta.liste.begin(), nullptr);
    meta.werte["ContainerListe"] = meta.liste;
    meta.behaelter("/G", true);
    meta.container.erase("/G");
    PrintDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    EXPECT_TRUE(log().hat(4, "Unerwarteter Fehler: MetaContainer[0] ist NULL."));
    EXPECT_TRUE(log().hat(4, "Unerwarteter Fehler: MetaContainer für Kontext /G ist NULL."));
}

TEST_F(PrintDatenSortierung, DisplayTextsMissingOrInconsistent) {
    meta.feld("/F/Ohne");
    test::FakeFeld& schief = meta.feld("/F/Schief");
    schief.werte["EnumerationWerte"] = std::vector<std::string>{"a", "b"};
    schief.werte["EnumerationOberflaechenwerte"] = std::vector<std::string>{"A"};
    PrintDaten printDaten(&block, 0, 1, &validator, &steuerfall, "a.pdf", &defdaten);
    EXPECT_EQ(printDaten.getAnzeigewert("/F/Ohne", "a"), "");
    EXPECT_TRUE(log().hat(4, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: /F/Ohne"));
    // Two values stand against one display text. Even a, which has a text at its own position, is
    // then not translated and comes back as it is, while a field without any lists gives an empty
    // text.
    EXPECT_EQ(printDaten.getAnzeigewert("/F/Schief", "a"), "a");
    EXPECT_TRUE(log().hat(3, "Oberflaechenwerte sind inkonsistent für Feld /F/Schief"));
}

} // namespace
} // namespace tarq::qov2
