/*
 * Feeds values to the fields of the shared test module and checks how they are validated,
 * transformed, measured and normalised. Most cases go through getWertParams, where the key picks
 * the operation and a list of boost::any carries its arguments; transformiereWert is the typed way
 * in. A refused value surfaces as an exception, and so does a wrong argument, but the exception
 * type differs between keys. The expected lengths and paths come from the tables in TestModul.h
 * and must change with them.
 */
#include "TestModul.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/DarstellungsInformation.h"

#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <functional>

namespace vindelrules_39_0 {
namespace {

class MetaFeldPruefungTest : public ::testing::Test {
protected:
    // Built anew for each test. The references returned by feld() point into this module and are
    // valid only while it lives.
    std::unique_ptr<MetaDatenartVZApp> modul = testmodul::baue();
    const MetaFeld& feld(const std::string& unique) { return *modul->getFeldZuUniqueName(unique); }

    // Catches std::runtime_error only. boost::bad_any_cast is not derived from it, which is why
    // those cases below use EXPECT_THROW.
    static std::string meldung(const std::function<void()>& aufruf) {
        try {
            aufruf();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "keine Ausnahme";
    }
};

TEST_F(MetaFeldPruefungTest, EinzelwertpruefungMitDemFormatDesFeldes) {
    const boost::any gut = feld("1001").getWertParams("Validierung", {std::string("12,50")});
    EXPECT_TRUE(boost::any_cast<bool>(gut));
    EXPECT_EQ(meldung([&] { feld("1001").getWertParams("Validierung", {std::string("12x")}); }),
              "Der Wert '12x' ist fuer das Feld '/F1/Allg/1001' nicht gueltig.");
    // An empty parameter list is reported as an internal error, not as an invalid value.
    EXPECT_EQ(meldung([&] { feld("1001").getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // The int is not turned into text: the failed cast reaches the caller as it is.
    EXPECT_THROW(feld("1001").getWertParams("Validierung", {boost::any(12)}), boost::bad_any_cast);
    // An enumeration value outside the list.
    EXPECT_THROW(feld("Art").getWertParams("Validierung", {std::string("Z")}), std::runtime_error);
}

TEST_F(MetaFeldPruefungTest, SteuernummerOhneDefinitionenWirdNichtGeprueft) {
    const boost::any antwort = feld("StNr").getWertParams("Validierung", {std::string("kaputt")});
    // The answer holds a ValidType::Value here and not a bool, so a caller has to look at the type
    // before casting.
    EXPECT_EQ(boost::any_cast<ValidType::Value>(antwort), ValidType::OHNE_DEFDATEN_NICHT_PRUEFBAR);
    // A second parameter of the wrong type is not treated like absent definitions; the cast fails.
    EXPECT_THROW(feld("StNr").getWertParams("Validierung", {std::string("1"), boost::any(1)}),
                 boost::bad_any_cast);
}

TEST_F(MetaFeldPruefungTest, WertTransformationPrueftDasErgebnisImZielfeld) {
    const IMetaFeld* ziel = &feld("Name");
    // The kind KONSTANTE_ZUORDNUNG drops the source value and puts the constant in its place.
    const auto transformiere = [&](const std::string& wert, const std::string& konstante) {
        return feld("Bemerkung")
            .getWertParams("WertTransformation",
                           {wert, ziel, std::string("KONSTANTE_ZUORDNUNG"), konstante, false});
    };
    EXPECT_EQ(boost::any_cast<std::string>(transformiere("alt", "neu")), "neu");
    // The message quotes the result '' and the target field, not the source value "alt". The
    // target's format demands at least one character.
    EXPECT_EQ(meldung([&] { transformiere("alt", ""); }),
              "Der Wert '' ist fuer das Zielfeld '/F1/Allg/Name' nicht gueltig.");
    EXPECT_EQ(
        meldung([&] {
            feld("Bemerkung").getWertParams("WertTransformation", {std::string("alt"), std::string("x")});
        }),
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
        "KonvertierungsInformation] beinhalten.");
    // An unknown kind is reported like a transformation that is not possible, with the source
    // value and both paths.
    EXPECT_EQ(meldung([&] {
                  feld("Bemerkung")
                      .getWertParams(
                          "WertTransformation",
                          {std::string("alt"), ziel, std::string("GIBTESNICHT"), std::string(), false});
              }),
              "Der Wert 'alt' kann nicht vom Quellfeld '/F1/Allg/Bemerkung' ins Zielfeld '/F1/Allg/Name' "
              "transformiert werden.");
}

TEST_F(MetaFeldPruefungTest, DarstellungslaengeVonJaNeinFeldern) {
    const DarstellungsInformation ohneTexte(',', Darstellungseinstellungen(), 2020);
    // The settings hold no texts, so the field's own "J" and "NEIN" count: 4 at most, 1 at least.
    EXPECT_EQ(boost::any_cast<int>(feld("Zustimmung").getWertParams("MaxLaenge", {ohneTexte})), 4);
    // The display information may be passed by pointer as well as by value.
    EXPECT_EQ(boost::any_cast<int>(feld("Zustimmung").getWertParams("MinLaenge", {&ohneTexte})), 1);
    EXPECT_EQ(meldung([&] {
                  feld("Zustimmung").getWertParams("MaxLaenge", {ohneTexte, ohneTexte});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    // A wrong type gives a std::runtime_error with a message here, unlike the Validierung key,
    // which lets the failed cast through.
    EXPECT_EQ(meldung([&] { feld("Zustimmung").getWertParams("MaxLaenge", {std::string("x")}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    // Without a parameter, and for other field types, the plain answer.
    EXPECT_EQ(feld("Zustimmung").getWertParams("MaxLaenge", {}).type(),
              feld("Zustimmung").getWert("MaxLaenge").type());
    EXPECT_EQ(boost::any_cast<int>(feld("Name").getWertParams("MaxLaenge", {ohneTexte})), 25);
}

TEST_F(MetaFeldPruefungTest, TransformiereWertPrueftUndNormiertZeilenenden) {
    // The carriage return goes and the line feed stays: four characters become three. Bemerkung
    // has a format that allows line breaks.
    EXPECT_EQ(feld("Bemerkung").transformiereWert("a\r\nb", nullptr, false, nullptr), "a\nb");
    EXPECT_EQ(feld("1001").transformiereWert("12,50", nullptr, true, nullptr), "12,50");
    try {
        feld("1001").transformiereWert("12x", nullptr, false, nullptr);
        FAIL();
    } catch (const FormalUngueltigException& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Der Wert '12x' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", 0),
                  0u);
    }
}

} // namespace
} // namespace vindelrules_39_0
