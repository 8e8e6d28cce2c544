/*
 * Exercises the take-over of values from one declaration to another through the shared
 * Datenuebernahme instance, with small test doubles in place of a real module. One fixture feeds
 * single field values through the checks for indices, USB and content, and looks at whether each
 * becomes a suggestion or is handed back as refused. The other builds one mapping rule between a
 * source and a target data kind and asks for fill-in data and for the target fields the rule
 * needs. Parameters travel as boost::any values, so both fixtures also pin the order and the exact
 * wording of the parameter checks. Suggestions are released with loescheUebernahmeAntwort once
 * they have been read.
 */
#include "vindelrules/meta/Datenuebernahme.h"

#include "tests/vindelrules/meta/DataGroupNodeTestHilfen.h"
#include "tests/vindelrules/meta/ZuordnungsregelTestHilfen.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/meta/MetaZuordnung.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::zuordnungtest;
using testhilfen::TestDaten;

namespace {

// Turns a refusal into a comparable string. A call that returns normally yields "(keine)", so a
// missing refusal shows up as a text mismatch. Only std::runtime_error is caught: a
// boost::bad_any_cast or a std::logic_error passes through and fails the test by itself.
std::string meldungVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(keine)";
}

// Supplies the highest USB per field name. A name without an entry answers -2, the same number
// that the identifiers in these tests carry when they have no USB, so "F" is expected to accept -2
// and to refuse 1.
class UsbMeta : public testhilfen::TestMeta {
public:
    std::map<std::string, int> maxUsb;
    int getMaxUSB(const std::string& name) const override {
        const auto it = maxUsb.find(name);
        return it == maxUsb.end() ? -2 : it->second;
    }
};

// Counts errors of category 1 and drops everything else: hints leave no trace, and asking for
// another category gives 0.
class ZaehlErgebnis : public IErgebnis {
public:
    int fehler = 0;
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {}
    void addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&,
                   int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        // The comparison adds 1 or 0, so an error of category 2 leaves the counter as it is.
        fehler += kategorie == 1;
    }
    int getAnzahl(int kategorie) const override { return kategorie == 1 ? fehler : 0; }
};

// Reports one value error when asked to.
class TestValidator : public IVRValidator {
public:
    bool meldeFehler = false;
    int aufrufe = 0;
    void checkAll(IDaten*, const ApplikationsBedingungen&, IErgebnis* ergebnis, const ValidierungsModus&,
                  ILogger*) override {
        // Counted before the switch is looked at, so the tests can tell whether a validation ran
        // even when it reported nothing.
        ++aufrufe;
        if (meldeFehler)
            ergebnis->addFehler("R", "1", RtExternalIdentifier("F", {1}, -2), "falsch", 1, {}, {}, {});
    }
    void check(IDaten*, const GeaenderteFelder&, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus&, ILogger*) override {}
    // A logic_error is not caught by meldungVon, so any use of this method surfaces as a failing
    // test and not as a compared message.
    const IMetaDatenartVZApp& getMeta() override { throw std::logic_error("nicht gebraucht"); }
    boost::any getInfo(const std::string&) const override { return {}; }
};

// Holds two fields with different limits. "F" takes two indices up to 1 and 3, has no USB and
// rejects the text "falsch"; "U" takes the indices 1 and 1 and a USB up to 2. The expectations in
// the tests below follow from these numbers.
class DatenuebernahmeTest : public ::testing::Test {
protected:
    DatenuebernahmeTest() {
        app.eigenschaften["Feldnamen_Eindeutig"] = false;
        app.feld("F").werte["MaxIndices"] = std::vector<long>{1, 3};
        app.feld("F").ungueltig = [](const std::string& w) { return w == "falsch"; };
        app.feld("U").werte["MaxIndices"] = std::vector<long>{1, 1};
        meta.maxUsb["U"] = 2;
    }

    // The cast away from const is needed because the parameter has to be stored as IDaten*; a
    // const IDaten* would be a different type inside boost::any.
    UebernahmeAntwort innerhalb(const IDaten* eingabe, IdentifierWerte* zurueckgewiesen) {
        return uebernahme.datenuebernahmeInnerhalbVonVZ(
            app, meta, {const_cast<IDaten*>(eingabe), defdaten, zurueckgewiesen});
    }

    const Datenuebernahme& uebernahme = Datenuebernahme::instanz();
    TestDatenart app;
    UsbMeta meta;
    test::FakeDefdatenSteuernummer referenzdaten;
    const IDefdatenSteuernummer* defdaten = &referenzdaten;
    TestDaten daten;
    IdentifierWerte abgelehnt;
};

// Covers both entry points. The count is checked first, then null, then the type of each
// parameter. The previous-year call takes four parameters: data, a map, the reference data and a
// second map.
TEST_F(DatenuebernahmeTest, TakeOverParametersAreCheckedInOrder) {
    IDaten* d = &daten;
    IdentifierWerte* a = &abgelehnt;
    const auto innerhalbMit = [&](MetaParameter p) {
        return meldungVon([&] { uebernahme.datenuebernahmeInnerhalbVonVZ(app, meta, p); });
    };
    const auto vorjahrMit = [&](MetaParameter p) {
        return meldungVon([&] { uebernahme.einfuelldatenAusVorjahr(app, meta, p); });
    };
    const std::string nichtNull = "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";
    EXPECT_EQ(innerhalbMit({d, defdaten}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    // An empty boost::any gets the same message as a typed null pointer, as the next two cases
    // show for the other positions.
    EXPECT_EQ(innerhalbMit({d, boost::any(), a}), nichtNull);
    EXPECT_EQ(innerhalbMit({static_cast<IDaten*>(nullptr), defdaten, a}), nichtNull);
    EXPECT_EQ(innerhalbMit({d, defdaten, static_cast<IdentifierWerte*>(nullptr)}), nichtNull);
    EXPECT_EQ(innerhalbMit({std::string("x"), defdaten, a}),
              "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.");
    EXPECT_EQ(innerhalbMit({d, 5, a}), "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom "
                                       "Typ IDefdatenSteuernummer sein.");
    // Passes the map itself where a pointer to it is required; the callee could not hand refused
    // values back through a copy.
    EXPECT_EQ(innerhalbMit({d, defdaten, abgelehnt}),
              "Der dritte zusaetzlich zum Schluessel uebergebene Parameter "
              "muss vom Typ std::map<PIIdentifier, std::string>* sein.");

    // This count message ends without a full stop, unlike the one above. Texts are compared
    // exactly, so the two cannot share one constant.
    EXPECT_EQ(vorjahrMit({d, a, defdaten}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    EXPECT_EQ(vorjahrMit({d, a, static_cast<const IDefdatenSteuernummer*>(nullptr), a}), nichtNull);
    EXPECT_EQ(vorjahrMit({d, 1, defdaten, a}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss "
              "vom Typ std::map<PIIdentifier, std::string>* sein.");
    // An IDaten* in the third place is a valid pointer of the wrong type, which must not be
    // mistaken for reference data.
    EXPECT_EQ(vorjahrMit({d, a, d, a}), "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss "
                                        "vom Typ IDefdatenSteuernummer* sein.");
    EXPECT_EQ(vorjahrMit({d, a, defdaten, 1}),
              "Der vierte zusaetzlich zum Schluessel uebergebene Parameter muss "
              "vom Typ std::map<PIIdentifier, std::string>* sein.");
}

// Three valid values give three lists with one suggestion each. Every one has group number 1 and
// leaves no decision to the user.
TEST_F(DatenuebernahmeTest, ValidValuesBecomeOneSuggestionEach) {
    daten.setze("F", {1, 1}, "a");
    daten.setze("F", {1, 2}, "b");
    // USB 2 is exactly the maximum set for "U", so this value still fits.
    daten.setze("U", {1, 1}, "u", 2);
    UebernahmeAntwort antwort = innerhalb(&daten, &abgelehnt);
    ASSERT_EQ(antwort.size(), 3u);
    for (const auto& liste : antwort) {
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(boost::any_cast<long>(liste[0]->getWert("GruppenIDFuerNaechsteFreie")), 1);
        EXPECT_FALSE(boost::any_cast<bool>(liste[0]->getWert("BenutzerEntscheidet")));
    }
    // Index 1 is the suggestion for F[1,2]. Its target keeps the indices of the source and carries
    // the value "b", which also fixes the order of the answer.
    const auto& ziele = boost::any_cast<const ZuordnungsZieleinheit&>(antwort[1][0]->getWert("Zieleinheit"));
    ASSERT_EQ(ziele.size(), 1u);
    EXPECT_EQ(ziele[0].first[0]->getIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ziele[0].second, "b");
    EXPECT_TRUE(abgelehnt.empty());
    loescheUebernahmeAntwort(antwort);
}

TEST_F(DatenuebernahmeTest, RefusedValuesGoToTheFourthParameter) {
    struct Fall {
        const char* name;
        std::vector<int> indices;
        int usb;
        const char* wert;
        bool uebernommen;
    };
    // Each refused row breaks one limit. For "F" the index 3 is the last that fits, 0 and 4 lie
    // outside, and a single index is too few. For "U" only USB 2 is tried as a fitting value,
    // while 3 is too high and 0 and -2 are no valid number for a field that has USBs.
    const Fall faelle[] = {
        {"F", {1, 3}, -2, "a", true},          {"F", {1, 0}, -2, "a", false},
        {"F", {1, 4}, -2, "a", false},         {"F", {1}, -2, "a", false},
        {"F", {1, 2}, -2, "falsch", false},    {"F", {1, 1}, 1, "a", false},
        {"Unbekannt", {1, 1}, -2, "a", false}, {"U", {1, 1}, 2, "u", true},
        {"U", {1, 1}, 3, "u", false},          {"U", {1, 1}, -2, "u", false},
        {"U", {1, 1}, 0, "u", false},
    };
    // Data and both maps are new for each row, so a size of 1 can only come from the row at hand.
    for (const Fall& f : faelle) {
        TestDaten d;
        d.setze(f.name, f.indices, f.wert, f.usb);
        IdentifierWerte ungenutzt;
        IdentifierWerte zurueck;
        UebernahmeAntwort antwort = uebernahme.einfuelldatenAusVorjahr(
            app, meta, {static_cast<IDaten*>(&d), &ungenutzt, defdaten, &zurueck});
        EXPECT_EQ(antwort.size(), f.uebernommen ? 1u : 0u) << f.name << " " << f.usb;
        EXPECT_EQ(zurueck.size(), f.uebernommen ? 0u : 1u);
        // A failed size check above does not stop the test, so the guard keeps begin() from being
        // read on an empty map.
        if (!zurueck.empty()) {
            EXPECT_EQ(zurueck.begin()->second, f.wert);
        }
        // The second parameter must be a valid map to pass the parameter check, but refused values
        // go to the fourth one only.
        EXPECT_TRUE(ungenutzt.empty());
        loescheUebernahmeAntwort(antwort);
    }
}

// Builds one rule with number 3 that leads from /Q/B/W to /Z/T, and a rule set that points to it,
// to the source metadata and to the validator.
class EinfuelldatenTest : public ::testing::Test {
protected:
    EinfuelldatenTest() {
        for (TestDatenart* art : {&quelle, &ziel})
            art->eigenschaften["Feldnamen_Eindeutig"] = false;
        // The cast makes the property hold a pointer to the interface; stored as TestDatenart* it
        // would have another type inside boost::any.
        quelle.eigenschaften["ZielDatenart"] = static_cast<const IMetaDatenartVZApp*>(&ziel);
        quelle.feld("/Q/B/W");
        ziel.feld("/Z/T");
        // The source has 0 as its second index, and the tests feed it rows 1 and 2, which both
        // match. The required target fields come in two texts, one with a single field and one
        // with two separated by a semicolon, which makes three in all.
        regel = std::make_unique<Zuordnungsregel>(
            3, std::vector<std::string>{"/Q/B/W[1,0,1]"},
            std::map<int, std::vector<Eintragsgruppe>>{{1, {Eintragsgruppe({eintrag("/Z/T[1,-1]")}, false)}}},
            &ziel, "/Z/T[1,1]", "/Z/T[1,2];/Z/T[1,3]", false, std::vector<int>{1}, std::vector<int>{1});
        regel->setQuellMetadaten(&quelle);
        regelwerk.regeln = {regel.get()};
        regelwerk.quellMeta = &quelle;
        regelwerk.validator = &validator;
        // The key 3 is the number given to the rule above, so both must change together.
        regelwerk.zeilen[3] = ZeilenInfo{1, {{1, {1, 2}}}};
    }

    // Order matters: the rule keeps pointers to both data kinds and the rule set keeps a raw
    // pointer to the rule. Members are destroyed in reverse, so each goes before what it points
    // to.
    TestDatenart quelle;
    TestDatenart ziel;
    std::unique_ptr<Zuordnungsregel> regel;
    TestRegelwerk regelwerk;
    TestValidator validator;
    const Datenuebernahme& uebernahme = Datenuebernahme::instanz();
};

// One rule fed with two source rows gives one list with two suggestions. The second has group
// number 2 and the value "zwei", so the groups are numbered per row.
TEST_F(EinfuelldatenTest, FillInDataOfTheRulesThatReferToTheSource) {
    const RtExternalIdentifier w1("/Q/B/W", {1, 1, 1}, -2);
    const RtExternalIdentifier w2("/Q/B/W", {1, 2, 1}, -2);
    const IdentifierWerte quellwerte{{&w1, "eins"}, {&w2, "zwei"}};
    UebernahmeAntwort antwort = uebernahme.werteEinfuelldatenAus(regelwerk, {quellwerte, IdentifierWerte()});
    ASSERT_EQ(antwort.size(), 1u);
    ASSERT_EQ(antwort[0].size(), 2u);
    EXPECT_EQ(boost::any_cast<long>(antwort[0][1]->getWert("GruppenIDFuerNaechsteFreie")), 2);
    EXPECT_EQ(boost::any_cast<const ZuordnungsZieleinheit&>(antwort[0][1]->getWert("Zieleinheit"))[0].second,
              "zwei");
    loescheUebernahmeAntwort(antwort);

    // No rule names this field as its source, so the answer is empty and not an error.
    const RtExternalIdentifier anderes("/Q/B/X", {1, 1, 1}, -2);
    quelle.feld("/Q/B/X");
    EXPECT_TRUE(
        uebernahme.werteEinfuelldatenAus(regelwerk, {IdentifierWerte{{&anderes, "x"}}, IdentifierWerte()})
            .empty());
}

// After the parameters themselves, the values in the map are checked too: a text of only blanks
// and tabs is refused, and so is an identifier with two indices where the field needs three.
TEST_F(EinfuelldatenTest, FillInParametersAndValuesAreChecked) {
    const RtExternalIdentifier w1("/Q/B/W", {1, 1, 1}, -2);
    const RtExternalIdentifier kurz("/Q/B/W", {1, 1}, -2);
    const auto mit = [&](MetaParameter p) {
        return meldungVon([&] { uebernahme.werteEinfuelldatenAus(regelwerk, p); });
    };
    const IdentifierWerte werte{{&w1, "eins"}};
    EXPECT_EQ(mit({werte}), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    EXPECT_EQ(mit({boost::any(), werte}),
              "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die "
              "Quellfelder enthalten und darf nicht empty sein.");
    // An empty second parameter is refused, whereas an empty map in the same place is accepted by
    // the test above.
    EXPECT_EQ(mit({werte, boost::any()}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die "
              "Zielfelder enthalten und darf nicht empty sein.");
    EXPECT_EQ(mit({werte, 1}), "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ "
                               "std::map<PIIdentifier, std::string> sein.");
    EXPECT_EQ(
        mit({IdentifierWerte{{&w1, " \t"}}, IdentifierWerte()}),
        "Fuer das Feld /Q/B/W wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus Leerzeichen "
        "bestehende Werte sind nicht erlaubt.");
    EXPECT_EQ(mit({IdentifierWerte{{&kurz, "x"}}, IdentifierWerte()}),
              "Anzahl der Indizes fuer Feld /Q/B/W muss 3 sein.");
}

// Calls the method three times with the same validator: for a matching declaration, for one with
// value errors and for one that no rule refers to.
TEST_F(EinfuelldatenTest, RequiredTargetFields) {
    ZaehlErgebnis ergebnis;
    TestDaten daten;
    daten.setze("/Q/B/W", {1, 1, 1}, "eins");
    IDaten* d = &daten;
    IErgebnis* e = &ergebnis;

    const boost::any felder = uebernahme.benoetigteZielFelder(regelwerk, {d, e});
    ASSERT_FALSE(felder.empty());
    const auto& menge = boost::any_cast<const IdentifierMenge&>(felder);
    // One field from the first text of the rule plus two from the second.
    EXPECT_EQ(menge.size(), 3u);
    EXPECT_EQ(menge.count(regel->getBenoetigteZielfelder2()[1].get()), 1u);

    // A source declaration with value errors of its own: an empty set, not an empty answer.
    validator.meldeFehler = true;
    const boost::any mitFehler = uebernahme.benoetigteZielFelder(regelwerk, {d, e});
    ASSERT_FALSE(mitFehler.empty());
    EXPECT_TRUE(boost::any_cast<const IdentifierMenge&>(mitFehler).empty());
    validator.meldeFehler = false;

    TestDaten fremd;
    fremd.setze("/Q/B/X", {1, 1, 1}, "x");
    // Without a matching rule the boost::any itself is empty, which a caller must tell apart from
    // an empty set before casting.
    EXPECT_TRUE(uebernahme.benoetigteZielFelder(regelwerk, {static_cast<IDaten*>(&fremd), e}).empty());
    // All three calls ran the validation, including the one for the foreign declaration.
    EXPECT_EQ(validator.aufrufe, 3);
}

// For both parameters a null pointer and a wrong type have different messages, and the third, a
// logger, may be left out but must have the right type when given.
TEST_F(EinfuelldatenTest, RequiredTargetFieldParameters) {
    TestDaten daten;
    ZaehlErgebnis ergebnis;
    IDaten* d = &daten;
    IErgebnis* e = &ergebnis;
    const auto mit = [&](MetaParameter p) {
        return meldungVon([&] { uebernahme.benoetigteZielFelder(regelwerk, p); });
    };
    const std::string erster =
        "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
        "enthalten und darf nicht empty sein.";
    const std::string zweiter =
        "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von "
        "IErgebnis enthalten und darf nicht null sein.";
    EXPECT_EQ(mit({d}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    EXPECT_EQ(mit({boost::any(), e}), erster);
    EXPECT_EQ(mit({static_cast<IDaten*>(nullptr), e}), erster);
    EXPECT_EQ(mit({d, static_cast<IErgebnis*>(nullptr)}), zweiter);
    EXPECT_EQ(mit({1, e}),
              "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.");
    EXPECT_EQ(mit({d, 1}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IErgebnis* sein.");
    EXPECT_EQ(
        mit({d, e, 1}),
        "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ const ILogger* sein.");
    // Every refusal above happens before the validator is run.
    EXPECT_EQ(validator.aufrufe, 0);
}

} // namespace
