/*
 * Checks the select lists that SelectListService writes as XML from module metadata. The fixture
 * builds a small module of fake fields and containers, and liste runs a new service on it for one
 * field name, or for all fields when the name is empty. The tests compare the return code, the
 * text appended to the caller's string and the lines logged at the simple test host. That log is
 * global, so it is emptied around each test.
 */
#include "comp/tarqqov2/services/SelectListService.h"
#include "hostiface/Ergebniscodes.h"

#include <gtest/gtest.h>

#include "FakeMeta.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/support/SchlichterHost.h"

namespace tarq::qov2 {
namespace {

using fakemeta::Container;
using fakemeta::Feld;
using Liste = std::vector<std::string>;

// A module of two forms. A holds Farbe (open), Text (a text) and the group A1 with Anzahl (open)
// and Stufe (a closed enumeration); B holds a second field named Farbe with another list, and
// Alpha (open). In metadata order the open fields are Farbe, Anzahl, Alpha.
class SelectListServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        schlichterhost::leere();
        // The empty value and the one with markup characters exercise the empty element and the
        // escaping in the document.
        feld(farbe, "Farbe", "/A/Farbe", "NichtAbgeschlosseneEnumeration", Liste{"rot", "", "grün & <blau>"});
        feld(text, "Text", "/A/Text", "String", {});
        feld(anzahl, "Anzahl", "/A/A1/Anzahl", "NichtAbgeschlosseneEnumeration", Liste{"1", "2"});
        feld(stufe, "Stufe", "/A/A1/Stufe", "Enumeration", Liste{"x", "y"});
        feld(farbeB, "Farbe", "/B/Farbe", "NichtAbgeschlosseneEnumeration", Liste{"schwarz"});
        feld(alpha, "Alpha", "/B/Alpha", "NichtAbgeschlosseneEnumeration", Liste{"a"});
        a1.setze("FelderListe", std::vector<const vindelrules_39_0::IMetaFeld*>{&anzahl, &stufe});
        a.setze("FelderListe", std::vector<const vindelrules_39_0::IMetaFeld*>{&farbe, &text});
        a.setze("ContainerListe", std::vector<const vindelrules_39_0::IMetaContainer*>{&a1});
        b.setze("FelderListe", std::vector<const vindelrules_39_0::IMetaFeld*>{&farbeB, &alpha});
        modul.setze("ContainerListe", std::vector<const vindelrules_39_0::IMetaContainer*>{&a, &b});
        // farbeB is left out because the map is keyed by name: entered after farbe, it would
        // replace it, and a lookup of "Farbe" would give the list of form B.
        for (const Feld* f : {&farbe, &text, &anzahl, &stufe, &alpha}) {
            modul.felder[f->name] = f;
        }
    }
    void TearDown() override { schlichterhost::leere(); }

    void feld(Feld& f, const std::string& name, const std::string& pfad, const std::string& typ,
              const Liste& werte) {
        f.name = name;
        f.setze("Name", name);
        f.setze("PfadName", pfad);
        f.setze("Feldtyp", typ);
        // Without values the property stays unset, so getWert answers an empty boost::any and not
        // an empty list.
        if (!werte.empty()) {
            f.setze("EnumerationWerte", werte);
        }
    }

    int liste(const std::string& feldkennung, std::string& xml) {
        // Declared before the service, so it is destroyed after it.
        fakemeta::Validator validator(modul);
        SelectListService service(&validator, nullptr);
        return service.getSelectList(feldkennung, xml);
    }

    // The Feldkennungen of the document in their order.
    static Liste feldkennungen(const std::string& xml) {
        Liste namen;
        // Finds opening tags only, since the closing tag has a slash after the bracket. In
        // "<Feldkennung>Farbe</Feldkennung>" anfang is 13, the next '<' is at 18, and the five
        // characters between them are "Farbe". Names are taken as written, without undoing any
        // escaping.
        for (std::size_t a = xml.find("<Feldkennung>"); a != std::string::npos;
             a = xml.find("<Feldkennung>", a + 1)) {
            const std::size_t anfang = a + std::string("<Feldkennung>").size();
            namen.push_back(xml.substr(anfang, xml.find('<', anfang) - anfang));
        }
        return namen;
    }

    // Drops the entry and exit lines that getSelectList logs, so that a test can compare just the
    // messages in between.
    static std::vector<std::pair<int, std::string>> zeilenOhneSpur() {
        std::vector<std::pair<int, std::string>> zeilen;
        for (const auto& zeile : schlichterhost::zeilen()) {
            if (zeile.second.find("SelectListService::getSelectList<<") == std::string::npos) {
                zeilen.push_back(zeile);
            }
        }
        return zeilen;
    }

    // The metadata points at these members. Each test gets its own fixture object, so a property
    // changed in one test does not reach the next.
    Feld farbe, text, anzahl, stufe, farbeB, alpha;
    Container a, a1, b;
    fakemeta::Modul modul;
};

TEST_F(SelectListServiceTest, OneFieldGivesTheWholeDocumentWithItsList) {
    std::string xml;
    ASSERT_EQ(liste("Farbe", xml), 0);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TarqGetAuswahlListen xmlns=\"http://www.example.org/TarqXML/1.0/TarqGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>Farbe</Feldkennung>\r\n"
              "\t\t<ListenElement>rot</ListenElement>\r\n"
              "\t\t<ListenElement/>\r\n"
              "\t\t<ListenElement>grün &amp; &lt;blau&gt;</ListenElement>\r\n"
              "\t</AuswahlListe>\r\n"
              "</TarqGetAuswahlListen>");
    const std::vector<std::pair<int, std::string>> spur{
        {2, "{{ Einstieg >>tarq::qov2::SelectListService::getSelectList<<"},
        {2, "}} Ausstieg >>tarq::qov2::SelectListService::getSelectList<<"}};
    // The whole log is compared, so a successful call must write nothing besides its entry and
    // exit lines.
    EXPECT_EQ(schlichterhost::zeilen(), spur);
}

TEST_F(SelectListServiceTest, AllFieldsComeOrderedByFeldkennungAndAFieldNamedTwiceKeepsItsFirstList) {
    std::string xml;
    ASSERT_EQ(liste("", xml), 0);
    // The metadata order would be Farbe, Anzahl, Alpha; the document is sorted instead.
    EXPECT_EQ(feldkennungen(xml), (Liste{"Alpha", "Anzahl", "Farbe"}));
    EXPECT_NE(xml.find("<ListenElement>rot</ListenElement>"), std::string::npos);
    EXPECT_EQ(xml.find("schwarz"), std::string::npos);
    // A closed enumeration has no select list.
    EXPECT_EQ(xml.find("Stufe"), std::string::npos);
}

TEST_F(SelectListServiceTest, WithoutUniqueFieldNamesThePathIsTheFeldkennung) {
    // The other tests leave this property unset, and field names then serve as the Feldkennung.
    // With paths the two fields named Farbe differ, so both lists appear.
    modul.setze("Feldnamen_Eindeutig", false);
    std::string xml;
    ASSERT_EQ(liste("", xml), 0);
    EXPECT_EQ(feldkennungen(xml), (Liste{"/A/A1/Anzahl", "/A/Farbe", "/B/Alpha", "/B/Farbe"}));
}

TEST_F(SelectListServiceTest, NoListGivesNoSelectListDataAndLeavesTheTextAlone) {
    struct Fall {
        const char* feldkennung;
        std::pair<int, std::string> zeile;
    };
    // Text and Stufe are known fields without an open enumeration and give the general message at
    // level 2. Unbekannt is not found in the module and gives a message with its name at level 1.
    // The return code is the same for all three.
    const Fall faelle[] = {
        {"Text", {2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."}},
        {"Stufe", {2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."}},
        {"Unbekannt", {1, "Keine Informationen zu Feld Unbekannt gefunden."}},
    };
    for (const Fall& fall : faelle) {
        // The log collects over calls, so the lines of the previous case must go first.
        schlichterhost::zeilen().clear();
        // Also a caller's text that holds something already: nothing written is no result.
        for (const std::string vorher : {"", "<vorher/>"}) {
            std::string xml = vorher;
            EXPECT_EQ(liste(fall.feldkennung, xml), Ergebniscode::KEINE_AUSWAHLLISTEN) << fall.feldkennung;
            EXPECT_EQ(xml, vorher) << fall.feldkennung;
        }
        // The line is expected twice because the inner loop asks twice, once with an empty text
        // and once with a filled one.
        EXPECT_EQ(zeilenOhneSpur(), (std::vector<std::pair<int, std::string>>{fall.zeile, fall.zeile}))
            << fall.feldkennung;
    }
}

TEST_F(SelectListServiceTest, TheDocumentGoesBehindWhatTheCallersTextHeld) {
    std::string xml = "<vorher/>";
    ASSERT_EQ(liste("Anzahl", xml), 0);
    EXPECT_EQ(xml.rfind("<vorher/><?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TarqGetAuswahlListen ", 0),
              0u)
        << xml;
}

TEST_F(SelectListServiceTest, AFieldWithoutANameEndsTheWalkAfterWritingWhatWasGathered) {
    Feld namenlos;
    namenlos.setze("Feldtyp", std::string("NichtAbgeschlosseneEnumeration"));
    // The nameless field comes first in B. Anzahl and Farbe from form A are gathered by then,
    // while Alpha behind it is never reached.
    b.setze("FelderListe", std::vector<const vindelrules_39_0::IMetaFeld*>{&namenlos, &alpha});
    std::string xml;
    // Despite the error code the document is complete: it holds the lists gathered so far and ends
    // with its closing tag, whose length is the 23 used below.
    EXPECT_EQ(liste("", xml), 610001032);
    EXPECT_EQ(feldkennungen(xml), (Liste{"Anzahl", "Farbe"}));
    EXPECT_EQ(xml.substr(xml.size() - 23), "</TarqGetAuswahlListen>");
    EXPECT_EQ(zeilenOhneSpur(), (std::vector<std::pair<int, std::string>>{
                                    {4, "Keine Informationen zu Feld Feldkennung gefunden."}}));
}

// The 2020 module has no field with an open enumeration.
TEST_F(SelectListServiceTest, TheModuleOf2020HasNoSelectLists) {
    // Reuses the fake validator's getMeta but hands out the real module, so the service walks the
    // actual metadata.
    struct ModulValidator : fakemeta::Validator {
        ModulValidator() : Validator(tarq_50_2020::getMeta_tarq_50_2020()) {}
    } validator;
    SelectListService service(&validator, nullptr);
    // The empty name asks for all fields, the other two for a single one.
    for (const char* feldkennung : {"", "3000601", "0100076"}) {
        std::string xml;
        EXPECT_EQ(service.getSelectList(feldkennung, xml), Ergebniscode::KEINE_AUSWAHLLISTEN) << feldkennung;
        EXPECT_EQ(xml, "") << feldkennung;
    }
}

} // namespace
} // namespace tarq::qov2
