// Field checks of the date, yes, yes/no and predefined formats, on a module of
// their own.

#include "TestModul.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/DarstellungsInformation.h"

#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <functional>

namespace vindelrules_39_0 {
namespace {

// The field table stores the addresses of these definitions, so they sit at namespace scope and
// stay valid for every module built from it.
const FormatDefinitionDaten DATUM =
    FormatDatenDatum{.muster = "dd.MM.yyyy", .ab1900 = false, .teilbekanntArt = 0};
const FormatDefinitionDaten BEREICH =
    FormatDatenDatumBereich{.muster = "dd.MM.yyyy", .ab1900 = false, .trenner = "-", .jahresModus = 0};
const FormatDefinitionDaten JA = FormatDatenJa{.wertWahr = "X"};
// Both texts have one character, so MinLaenge and MaxLaenge are both 1 until the display settings
// bring longer texts.
const FormatDefinitionDaten EINS_ZWEI = FormatDatenJaNein{.wertWahr = "1", .wertFalsch = "2"};
// IdNr and StNr share format type 6 and the same length values, so feldtyp alone tells the two
// kinds of check apart.
const FormatDefinitionDaten IDNR =
    FormatDatenVordefiniert{.minLaenge = -1, .maxLaenge = -1, .feldtyp = "IDNr"};

// Each record's format type must fit the definition beside it: 1 text, 2 date, 3 date range, 4
// yes, 5 yes/no, 6 predefined. The numbers run from 0 in table order, and the default-constructed
// record ends the table. A new field goes before that record.
const MetaFeldDaten* felder() {
    using testmodul::feld;
    static const MetaFeldDaten tabelle[] = {feld(0, "Datum", "/F/A/Datum", 1, 2, &DATUM),
                                            feld(1, "Bereich", "/F/A/Bereich", 1, 3, &BEREICH),
                                            feld(2, "Ja", "/F/A/Ja", 1, 4, &JA),
                                            feld(3, "JaNein", "/F/A/JaNein", 1, 5, &EINS_ZWEI),
                                            feld(4, "IdNr", "/F/A/IdNr", 1, 6, &IDNR),
                                            feld(5, "StNr", "/F/A/StNr", 1, 6, &testmodul::STEUERNUMMER),
                                            feld(6, "Text", "/F/A/Text", 1, 1, &testmodul::TEXT),
                                            MetaFeldDaten{}};
    return tabelle;
}

// The row with the null path ends the list. The paths in felder() all lie in /F/A, so both
// containers have to be listed.
const MetaContainerDaten CONTAINER[] = {
    {"/F", 1, "", -1, ""}, {"/F/A", 0, "", -1, ""}, {nullptr, -1, nullptr, -1, nullptr}};

class MetaFeldPruefungFormateTest : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so each test gets its own module. The
    // null argument stands for the rule tables, as this module has no rules.
    MetaFeldPruefungFormateTest() {
        static const MetaFeldDaten* const tabellen[] = {felder(), nullptr};
        modul = std::make_unique<MetaDatenartVZApp>(testmodul::deskriptor(), tabellen, nullptr, CONTAINER);
    }

    // The lookup result is dereferenced without a check, so the name must be one from felder().
    const MetaFeld& feld(const std::string& unique) const { return *modul->getFeldZuUniqueName(unique); }

    // The display information travels as the only parameter. The cast accepts exactly an int: an
    // empty answer or another type throws boost::bad_any_cast and fails the test.
    int laenge(const std::string& unique, const std::string& schluessel,
               const Darstellungseinstellungen& einstellungen = Darstellungseinstellungen()) const {
        const DarstellungsInformation darstellung(',', einstellungen, 2020);
        return boost::any_cast<int>(feld(unique).getWertParams(schluessel, {darstellung}));
    }

    // Turns the outcome of a call into text. A call that does not throw yields "keine Ausnahme",
    // so a missing exception shows up as a text mismatch. Exceptions not derived from
    // std::runtime_error, such as boost::bad_any_cast, pass through.
    static std::string meldung(const std::function<void()>& aufruf) {
        try {
            aufruf();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "keine Ausnahme";
    }

    std::unique_ptr<MetaDatenartVZApp> modul;
    test::FakeDefdatenSteuernummer referenzdaten;
    // Held as an interface pointer because boost::any records the static type it is given:
    // &referenzdaten would arrive as a pointer to the fake class, and a cast to the interface
    // pointer would not match it.
    const IDefdatenSteuernummer* defdaten = &referenzdaten;
};

TEST_F(MetaFeldPruefungFormateTest, DarstellungslaengeNachDenEinstellungen) {
    // "dd.MM.yyyy" shows 10 characters, a range two dates and its separator.
    EXPECT_EQ(laenge("Datum", "MaxLaenge"), 10);
    EXPECT_EQ(laenge("Datum", "MinLaenge"), 10);
    EXPECT_EQ(laenge("Bereich", "MaxLaenge"), 21);

    // Without settings the field's own texts: "1" and "2", and the yes field's format.
    EXPECT_EQ(laenge("JaNein", "MaxLaenge"), 1);
    EXPECT_EQ(laenge("JaNein", "MinLaenge"), 1);
    EXPECT_EQ(laenge("Ja", "MaxLaenge"), 1);

    // The settings' texts win, counted in code points ("J\xC3\xA4" is two).
    Darstellungseinstellungen einstellungen;
    einstellungen.setze("WertWahr", "J\xC3\xA4");
    einstellungen.setze("WertFalsch", "Nein");
    // "Nein" has four characters and the true text two, so the maximum comes from the false text
    // and the minimum from the true text.
    EXPECT_EQ(laenge("JaNein", "MaxLaenge", einstellungen), 4);
    EXPECT_EQ(laenge("JaNein", "MinLaenge", einstellungen), 2);
    // The definition of a yes field has no false text, so WertFalsch plays no part here and the
    // length is that of the true text.
    EXPECT_EQ(laenge("Ja", "MinLaenge", einstellungen), 2);
}

TEST_F(MetaFeldPruefungFormateTest, EinzelwertpruefungVordefinierterTypen) {
    // A test identification number is a finding of its own (check result 2): still valid.
    EXPECT_TRUE(
        boost::any_cast<bool>(feld("IdNr").getWertParams("Validierung", {std::string("01234567888")})));
    // This value also has eleven digits, so its length does not explain the refusal. An invalid
    // value is reported by an exception naming the value and the field's path, not by the answer
    // false.
    EXPECT_EQ(meldung([&] { feld("IdNr").getWertParams("Validierung", {std::string("86095742718")}); }),
              "Der Wert '86095742718' ist fuer das Feld '/F/A/IdNr' nicht gueltig.");

    // With the definitions a tax number is checked.
    EXPECT_TRUE(boost::any_cast<bool>(
        feld("StNr").getWertParams("Validierung", {std::string("9181081508155"), defdaten})));
    // The definitions make the difference: without them an unusable tax number is answered with
    // ValidType::OHNE_DEFDATEN_NICHT_PRUEFBAR instead of this exception, as MetaFeldPruefungTest
    // shows.
    EXPECT_EQ(meldung([&] {
                  feld("StNr").getWertParams("Validierung", {std::string("kaputt"), defdaten});
              }),
              "Der Wert 'kaputt' ist fuer das Feld '/F/A/StNr' nicht gueltig.");
}

TEST_F(MetaFeldPruefungFormateTest, WertTransformationParameterUndZielpruefung) {
    // One text covers a null target, a missing parameter and a parameter of the wrong type. The
    // key takes five parameters: value, target field, kind of conversion, constant and a bool.
    const std::string falscheParameter =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, "
        "IMetaFeld, KonvertierungsInformation] beinhalten.";
    // Declared as a pointer to IMetaFeld so that boost::any holds that type and not const
    // MetaFeld*.
    const IMetaFeld* datum = &feld("Datum");
    // Only the message is kept, so this helper suits the refused cases. The successful
    // transformation at the end calls getWertParams itself to read the value.
    const auto transformiere = [&](const std::string& quelle, MetaParameter parameter) {
        return meldung([&] { feld(quelle).getWertParams("WertTransformation", parameter); });
    };
    const std::string none("NONE");
    // The cast gives the null pointer the expected type, so it is the null value that is refused
    // here and not a type mismatch.
    EXPECT_EQ(transformiere("Text", {std::string("a"), static_cast<const IMetaFeld*>(nullptr), none,
                                     std::string(), false}),
              falscheParameter);
    // Four parameters: the closing bool is absent.
    EXPECT_EQ(transformiere("Text", {std::string("a"), datum, none, std::string()}), falscheParameter);
    // An int in the place of the bool is refused, as boost::any does not convert between types.
    EXPECT_EQ(transformiere("Text", {std::string("a"), datum, none, std::string(), 1}), falscheParameter);
    // The target's refusal passes as it is.
    EXPECT_EQ(transformiere("Text", {std::string("abc"), datum, none, std::string(), false}),
              "Der Wert 'abc' ist fuer das Zielfeld '/F/A/Datum' nicht gueltig.");
    // A kind the source type does not support.
    EXPECT_EQ(transformiere(
                  "Datum", {std::string("01.02.2020"), datum, std::string("TRUNCATE"), std::string(), false}),
              "Der Wert '01.02.2020' kann nicht vom Quellfeld '/F/A/Datum' ins Zielfeld '/F/A/Datum' "
              "transformiert werden.");

    // A date moved into the following year is checked in the target.
    EXPECT_EQ(boost::any_cast<std::string>(feld("Datum").getWertParams(
                  "WertTransformation",
                  {std::string("29.02.2020"), datum, std::string("FOLGE_JAHR"), std::string(), false})),
              "28.02.2021");
}

TEST_F(MetaFeldPruefungFormateTest, TransformiereWertPrueftUndKonvertiert) {
    // A tax number is converted into its internal form before it is checked, and back for display.
    Darstellungseinstellungen konvertieren;
    konvertieren.setze("KonvertiereSteuernummer", "j");
    // The false asks for the internal form. The 91 after the @ moves to the front, 181 gives 81,
    // and a 0 goes before 815: 91, 81, 0, 815, 08155.
    EXPECT_EQ(feld("StNr").transformiereWert("181/815/08155@91", &konvertieren, false, defdaten),
              "9181081508155");
    // With true the steps run backwards, so the two calls undo each other for this number.
    EXPECT_EQ(feld("StNr").transformiereWert("9181081508155", &konvertieren, true, defdaten),
              "181/815/08155@91");

    // The settings and the definitions may both be null for a date, and a valid value comes back
    // unchanged.
    EXPECT_EQ(feld("Datum").transformiereWert("01.02.2020", nullptr, false, nullptr), "01.02.2020");
    try {
        // The text has the shape of the pattern, but the day does not exist in the calendar.
        feld("Datum").transformiereWert("31.02.2020", nullptr, false, nullptr);
        FAIL() << "keine Ausnahme";
    } catch (const FormalUngueltigException& e) {
        // Searching with rfind from position 0 can match only at the start, so this checks the
        // beginning of the message and leaves the reason after the colon open.
        EXPECT_EQ(
            std::string(e.what()).rfind(
                "Der Wert '31.02.2020' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", 0),
            0u);
    }
}

} // namespace
} // namespace vindelrules_39_0
