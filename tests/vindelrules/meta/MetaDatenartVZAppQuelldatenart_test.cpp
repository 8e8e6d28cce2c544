// The keys of a source data kind on the module metadata: its mapping rule
// provider and target data kind come in by setters, and the source check lets
// the keys through only for a source data kind with a provider.

#include "TestModul.h"

#include "tests/vindelrules/meta/DataGroupNodeTestHilfen.h"
#include "tests/vindelrules/meta/ZuordnungsregelTestHilfen.h"
#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/formats/WertuebertragungsVorgaben.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/meta/Datenuebernahme.h"

#include <gtest/gtest.h>

#include <functional>

namespace vindelrules_39_0 {
namespace {

// Remembers what the full check of a source declaration was given.
class MerkValidator : public IVRValidator {
public:
    // Addresses only: the test compares them with the shared default objects, so a copy passed to
    // checkAll would not match.
    const ApplikationsBedingungen* bedingungen = nullptr;
    const ValidierungsModus* modus = nullptr;

    void checkAll(IDaten*, const ApplikationsBedingungen& b, IErgebnis*, const ValidierungsModus& m,
                  ILogger*) override {
        bedingungen = &b;
        modus = &m;
    }
    void check(IDaten*, const GeaenderteFelder&, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus&, ILogger*) override {}
    // std::logic_error is not a std::runtime_error, so meldung() does not swallow it and an
    // unexpected call fails the test.
    const IMetaDatenartVZApp& getMeta() override { throw std::logic_error("nicht gebraucht"); }
    boost::any getInfo(const std::string&) const override { return {}; }
};

// Returns the text of a std::runtime_error, or "keine Ausnahme" if the call returns; other
// exception types pass through to the test.
std::string meldung(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "keine Ausnahme";
}

std::string quellpruefung(const std::string& schluessel) {
    return "Der Schluessel '" + schluessel +
           "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.";
}

class QuelldatenartTest : public ::testing::Test {
protected:
    // Builds the source data kind and lets the provider point to it and to the validator. The
    // provider is not yet given to quelle; a test that needs it there calls setZuordnungsRegelwerk
    // itself.
    QuelldatenartTest() {
        MetaDatenartVZAppDaten d = testmodul::deskriptor();
        d.quelldatenart = 1;
        quelle = testmodul::baue(d);
        regelwerk.quellMeta = quelle.get();
        regelwerk.validator = &validator;
    }

    std::unique_ptr<MetaDatenartVZApp> quelle;
    std::unique_ptr<MetaDatenartVZApp> ziel = testmodul::baue();
    zuordnungtest::TestRegelwerk regelwerk;
    MerkValidator validator;
    // Two parameters, the number the fill-in key asks for, so a failure with them does not come
    // from the count.
    const MetaParameter leereWerte{IdentifierWerte(), IdentifierWerte()};
};

TEST_F(QuelldatenartTest, OhneRegelwerkOderQuelldatenartGreiftDieQuellpruefung) {
    // The second key is given two IdentifierWerte instead of data and result pointers and still
    // reports the source check, which therefore runs before the parameters are looked at.
    for (const char* schluessel : {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"})
        EXPECT_EQ(meldung([&] { quelle->getWertParams(schluessel, leereWerte); }), quellpruefung(schluessel));
    EXPECT_EQ(meldung([&] { quelle->getWert("ZuordnungReferenzierteQuellfelder"); }),
              quellpruefung("ZuordnungReferenzierteQuellfelder"));

    // A provider alone does not make a data kind a source data kind.
    ziel->setZuordnungsRegelwerk(&regelwerk);
    EXPECT_EQ(meldung([&] { ziel->getWertParams("ZuordnungEinfuelldaten", leereWerte); }),
              quellpruefung("ZuordnungEinfuelldaten"));
}

TEST_F(QuelldatenartTest, MitRegelwerkUndZieldatenartWerdenDieSchluesselAusgewertet) {
    quelle->setZuordnungsRegelwerk(&regelwerk);
    EXPECT_TRUE(quelle->getWert("ZuordnungReferenzierteQuellfelder").empty());
    // Past the source check, the fill-in key checks its own parameters.
    EXPECT_EQ(meldung([&] { quelle->getWertParams("ZuordnungEinfuelldaten", {IdentifierWerte()}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    // The count is right now, so the missing target is the next obstacle; with one parameter the
    // count was reported first.
    EXPECT_EQ(meldung([&] { quelle->getWertParams("ZuordnungEinfuelldaten", leereWerte); }),
              "Die Quelldatenart nennt keine Zieldatenart.");

    quelle->setZielDatenart(ziel.get());
    EXPECT_EQ(boost::any_cast<const IMetaDatenartVZApp*>(quelle->getWert("ZielDatenart")), ziel.get());
    const boost::any antwort = quelle->getWertParams("ZuordnungEinfuelldaten", leereWerte);
    // The any holds an empty UebernahmeAntwort rather than being empty itself; the reference cast
    // would throw on another type.
    EXPECT_TRUE(boost::any_cast<const UebernahmeAntwort&>(antwort).empty());

    // Taking the provider away closes the source check again, although the target is still set.
    quelle->setZuordnungsRegelwerk(nullptr);
    EXPECT_EQ(meldung([&] { quelle->getWertParams("ZuordnungEinfuelldaten", leereWerte); }),
              quellpruefung("ZuordnungEinfuelldaten"));
}

TEST_F(QuelldatenartTest, QuellpruefungLaeuftMitDenLadezeitVorgaben) {
    quelle->setZuordnungsRegelwerk(&regelwerk);
    testhilfen::TestDaten daten;
    daten.setze("/F1/Allg/1001", {1, 1}, "1");
    // boost::any keeps the exact static type, so the call below casts both addresses to the
    // interface pointers; a TestDaten* would not be found as an IDaten*.
    test::AufzeichnendesErgebnis ergebnis;
    // No rule refers to the declaration: an empty answer.
    EXPECT_TRUE(quelle
                    ->getWertParams("ZuordnungBenoetigteZielFelder",
                                    {static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&ergebnis)})
                    .empty());
    // The validator is reached through the provider; both pointers would still be null if the full
    // check had not run.
    EXPECT_EQ(validator.modus, &wertuebertragungsModus());
    EXPECT_EQ(validator.bedingungen, &keineApplikationsBedingungen());
    EXPECT_EQ(&Datenuebernahme::instanz(), &Datenuebernahme::instanz());
}

} // namespace
} // namespace vindelrules_39_0
