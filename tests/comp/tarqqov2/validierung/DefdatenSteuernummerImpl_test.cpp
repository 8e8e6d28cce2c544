/*
 * Checks the adapter that turns the host's reference data into the objects the rules read. The
 * fake host builds its answers from the query key, so a value such as "V3" or "P28" shows which
 * query it came from. The getters return references to objects that the adapter keeps and refills,
 * so the tests hold on to a first reference, query again and look at it once more. Plain yes/no
 * and text queries go straight through, and a missing record becomes an exception.
 */
#include "comp/tarqqov2/validierung/DefdatenSteuernummerImpl.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarq::qov2 {
namespace {

namespace iface = plugin2::iface;

// Reference data whose answers the test sets per key.
class Referenzdaten : public testhost::FakeDefdaten {
public:
    int getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                            std::string& strasse, std::string& plz, std::string& ort,
                            int modus) const override {
        // Notes the key as it arrives, so a test can see that the number 2801 was turned into text
        // and that mode 0 was passed: "2801/0".
        anfragen.push_back(finanzamt + "/" + std::to_string(modus));
        name1 = "Finanzamt " + finanzamt;
        name2 = "zweite Zeile";
        // For 9198 the three texts are left as the caller passed them in. That shows whether the
        // adapter starts each query with fresh texts or carries over those of the previous one.
        if (finanzamt != "9198") {
            strasse = "Strasse";
            plz = "80000";
            ort = "Ort";
        }
        return 0;
    }
    std::unique_ptr<iface::Formatierung> getFormatierung(int praefix) const override {
        // A null pointer plays a host that has no record for the key.
        if (ohneAntwort) {
            return nullptr;
        }
        auto f = std::make_unique<iface::Formatierung>();
        f->stellenBezirk = praefix;
        f->stellenFinanzamt = 4;
        f->stellenPruefziffer = 1;
        f->stellenUnterscheidungsnummer = 5;
        f->vorspann = "V" + std::to_string(praefix);
        f->trenner1 = "/";
        f->trenner2 = "-";
        f->trenner3 = ".";
        return f;
    }
    std::unique_ptr<iface::Pruefziffernverfahren> getPruefziffernverfahren(int praefix, int,
                                                                           int) const override {
        if (ohneAntwort) {
            return nullptr;
        }
        auto v = std::make_unique<iface::Pruefziffernverfahren>();
        v->name = "P" + std::to_string(praefix);
        v->faktoren = {praefix};
        v->summanden = {1, 2};
        return v;
    }
    void getListe(iface::Textpaarliste& liste, int praefix) const override {
        liste.clear();
        // The prefix serves as the list length: 2 gives "m0" and "m1", 0 gives an empty list.
        for (int i = 0; i < praefix; ++i) {
            liste.emplace_back("m" + std::to_string(i), "");
        }
    }

    bool ohneAntwort = false;
    // Mutable because the query methods that write it are const.
    mutable std::vector<std::string> anfragen;
};

class DefdatenSteuernummerImplTest : public ::testing::Test {
protected:
    // Must stay before defdaten, which is built from it and keeps using it: a test switches
    // ohneAntwort on later and the adapter sees the change.
    Referenzdaten host;
    DefdatenSteuernummerImpl defdaten{host};
};

TEST_F(DefdatenSteuernummerImplTest, FormattingIsCopiedInOrderAndRefilledByTheNextQuery) {
    const vindelrules_39_0::IFormatierung& erste = defdaten.getFormatierung(3);
    EXPECT_EQ(erste.getStellenBezirk(), 3);
    EXPECT_EQ(erste.getStellenFinanzamt(), 4);
    EXPECT_EQ(erste.getStellenPruefziffer(), 1);
    EXPECT_EQ(erste.getStellenUnterscheidungsnummer(), 5);
    // Joined in the order prefix text, first, second, third separator. Since the three separators
    // differ, two swapped fields would change the text.
    EXPECT_EQ(erste.getVorspann() + erste.getTrenner1() + erste.getTrenner2() + erste.getTrenner3(), "V3/-.");
    defdaten.getFormatierung(2);
    // The old reference now shows the answer for 2 instead of 3. A caller that needs a value
    // beyond the next query of the same kind has to copy it.
    EXPECT_EQ(erste.getStellenBezirk(), 2);
    EXPECT_EQ(erste.getVorspann(), "V2");
}

TEST_F(DefdatenSteuernummerImplTest, CheckDigitProcedureAndListAreTheHostsLatestAnswer) {
    const vindelrules_39_0::IPruefziffernverfahrenDefinition& verfahren =
        defdaten.getPruefziffernverfahren(28, 2801, 5);
    EXPECT_EQ(verfahren.getName(), "P28");
    EXPECT_EQ(verfahren.getFaktoren(), std::vector<int>{28});
    EXPECT_EQ(verfahren.getSummanden(), (std::vector<int>{1, 2}));

    const auto& liste = defdaten.getNegativmuster(2);
    EXPECT_EQ(liste.size(), 2u);
    // The list is refilled like the records: the reference that showed two entries is empty after
    // a query that yields none.
    defdaten.getNegativmuster(0);
    EXPECT_TRUE(liste.empty());
}

TEST_F(DefdatenSteuernummerImplTest, AddressTakesTheFirstNameLineAndLeavesUnwrittenTextsEmpty) {
    const vindelrules_39_0::IFinanzamtAdresse& adresse = defdaten.getFinanzamtAdresse(2801);
    EXPECT_EQ(adresse.getStrasse(), "Strasse");
    // The second query overwrites the first address. "Strasse" from office 2801 must not survive
    // in the one for 9198, for which the host writes no street.
    defdaten.getFinanzamtAdresse(9198);
    EXPECT_EQ(adresse.getName(), "Finanzamt 9198");
    EXPECT_EQ(adresse.getStrasse(), "");
    EXPECT_EQ(adresse.getPlz(), "");
    EXPECT_EQ(adresse.getOrt(), "");
    EXPECT_EQ(host.anfragen, (std::vector<std::string>{"2801/0", "9198/0"}));
}

// Referenzdaten does not override these queries, so the answers are those of the base fake.
TEST_F(DefdatenSteuernummerImplTest, PlainQueriesPassThrough) {
    EXPECT_TRUE(defdaten.istFinanzamtGueltig(9198));
    EXPECT_FALSE(defdaten.istFinanzamtGueltig(1111));
    EXPECT_EQ(defdaten.getLandFuerPraefix(28), "BW");
    EXPECT_TRUE(defdaten.istBundeslandGueltig("BY"));
}

TEST_F(DefdatenSteuernummerImplTest, MissingRecordRaisesAnErrorNamingTheQuery) {
    host.ohneAntwort = true;
    try {
        defdaten.getFormatierung(91);
        // Reached only if the call did not throw; without it a silent success would pass the test.
        // The message must carry the query with its arguments in call order, as the second case
        // shows with three of them.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Referenzdaten des Hosts liefern auf getFormatierung(91) kein Ergebnis.");
    }
    try {
        defdaten.getPruefziffernverfahren(91, 9181, 815);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Die Referenzdaten des Hosts liefern auf getPruefziffernverfahren(91, 9181, 815) kein Ergebnis.");
    }
}

} // namespace
} // namespace tarq::qov2
