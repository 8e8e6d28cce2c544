// The stand-in's reference data against the published example tax numbers of the sixteen
// Länder, checked by the rules runtime's own verifier.

#include "hoststub/StandIn.h"
#include "tests/support/SteuernummerBeispiele.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/verifiers/SteuernummerVerifier.h"

#include <gtest/gtest.h>

using namespace tarq::hoststub;
namespace iface = tarq::plugin2::iface;
namespace vr = vindelrules_39_0;

using steuernummer_test::Beispiel;
using steuernummer_test::beispiele;

namespace {

// The runtime's view of the host's reference data, as thin as the test needs.
class Sicht : public vr::IDefdatenSteuernummer {
public:
    // Keeps a reference, so the reference data must outlive the view.
    explicit Sicht(const iface::IDefdaten& d) : defdaten(d) {}
    // Owns a copy of the record because the interface returns its strings by reference; they stay
    // valid as long as this object holds that record.
    struct Format : vr::IFormatierung {
        iface::Formatierung f;
        int getStellenBezirk() const override { return f.stellenBezirk; }
        int getStellenFinanzamt() const override { return f.stellenFinanzamt; }
        int getStellenPruefziffer() const override { return f.stellenPruefziffer; }
        int getStellenUnterscheidungsnummer() const override { return f.stellenUnterscheidungsnummer; }
        const std::string& getVorspann() const override { return f.vorspann; }
        const std::string& getTrenner1() const override { return f.trenner1; }
        const std::string& getTrenner2() const override { return f.trenner2; }
        const std::string& getTrenner3() const override { return f.trenner3; }
    };
    struct Verfahren : vr::IPruefziffernverfahrenDefinition {
        iface::Pruefziffernverfahren v;
        const std::string& getName() const override { return v.name; }
        const std::vector<int>& getFaktoren() const override { return v.faktoren; }
        const std::vector<int>& getSummanden() const override { return v.summanden; }
    };
    // Gives empty text for each part of an address, whatever office is asked for.
    struct Adresse : vr::IFinanzamtAdresse {
        std::string leer;
        const std::string& getStrasse() const override { return leer; }
        const std::string& getPlz() const override { return leer; }
        const std::string& getOrt() const override { return leer; }
        const std::string& getName() const override { return leer; }
    };
    // Returns the one member that each call refills, so a reference from an earlier call then
    // shows the new prefix. The dereference relies on getFormatierung giving an empty record, not
    // null, for an unknown prefix.
    const vr::IFormatierung& getFormatierung(int p) const override {
        format.f = *defdaten.getFormatierung(p);
        return format;
    }
    bool istFinanzamtGueltig(int fa) const override { return defdaten.istFinanzamtGueltig(fa); }
    // Shares one buffer in the same way: the factors and summands must be used before the method
    // is called for another office or district.
    const vr::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int p, int fa,
                                                                         int b) const override {
        verfahren.v = *defdaten.getPruefziffernverfahren(p, fa, b);
        return verfahren;
    }
    const vr::IFinanzamtAdresse& getFinanzamtAdresse(int) const override { return adresse; }
    std::string getLandFuerPraefix(int p) const override { return defdaten.getLandFuerPraefix(p); }
    // The list is a member because the caller gets a reference to it; a later call passes the same
    // list to getListe again.
    const Musterliste& getNegativmuster(int p) const override {
        defdaten.getListe(liste, p);
        return liste;
    }
    bool istBundeslandGueltig(const std::string& k) const override {
        return defdaten.istBundeslandGueltig(k);
    }

private:
    const iface::IDefdaten& defdaten;
    // These buffers are mutable because the interface's getters are const yet have to fill them.
    // Calls on one view therefore change shared state, and threads would each need their own view.
    mutable Format format;
    mutable Verfahren verfahren;
    mutable Adresse adresse;
    mutable Musterliste liste;
};

} // namespace

TEST(DefdatenTest, PublishedExampleNumbersOfAllLaenderCheckAndFormat) {
    Defdaten defdaten;
    Sicht sicht(defdaten);
    const vr::SteuernummerVerifier& verifier = vr::SteuernummerVerifier::getInstance();
    for (const Beispiel& b : beispiele) {
        // Three directions are checked for each example: the stored number verifies with 0, the
        // displayed form converts to the stored one, and the stored one formats back to the
        // displayed form.
        EXPECT_EQ(verifier.verify(b.gespeichert, &sicht), 0) << b.land;
        EXPECT_EQ(verifier.convert(b.anzeige, &sicht).wert, b.gespeichert) << b.land;
        const std::string anzeige = b.anzeige;
        std::string formatiert;
        EXPECT_EQ(defdaten.formatiereSteuernummer(b.gespeichert, formatiert), 0) << b.land;
        // Only the part before '@' is compared. Without an '@', find gives npos and substr returns
        // the whole text.
        EXPECT_EQ(formatiert, anzeige.substr(0, anzeige.find('@'))) << b.land;
        // The first two digits as a number: '9' and '1' give 9 * 10 + 1 = 91.
        const int praefix = (b.gespeichert[0] - '0') * 10 + (b.gespeichert[1] - '0');
        EXPECT_EQ(defdaten.getLandFuerPraefix(praefix), b.land);
        EXPECT_TRUE(defdaten.istBundeslandGueltig(b.land));
    }
    // One wrong check digit is caught.
    EXPECT_NE(verifier.verify("9181081508154", &sicht), 0);
}

TEST(DefdatenTest, TaxOfficesAreKnownByTheirLandPrefix) {
    Defdaten defdaten;
    for (int fa : {9198, 9181, 2893, 5133, 1010, 4151}) {
        EXPECT_TRUE(defdaten.istFinanzamtGueltig(fa)) << fa;
    }
    // Prefixes without a Land, and numbers that are not four digits.
    for (int fa : {9998, 1234, 5098, 919, 91981, 0, -9198}) {
        // 919 and 91981 start with 91, a prefix that is valid in 9198, so their length alone must
        // rule them out; -9198 must fail although its digits are those of a valid office.
        EXPECT_FALSE(defdaten.istFinanzamtGueltig(fa)) << fa;
    }
    std::string n1, n2, str, plz, ort;
    // Returns 0 on success and fills the name parts from the number: the office number itself,
    // then the Land of its prefix 91.
    EXPECT_EQ(defdaten.getFinanzamtAdresse("9198", n1, n2, str, plz, ort, 0), 0);
    EXPECT_EQ(n1, "Nr. 9198");
    EXPECT_EQ(n2, "Bayern");
    EXPECT_NE(defdaten.getFinanzamtAdresse("9998", n1, n2, str, plz, ort, 0), 0);
    // A letter inside the number must give an error code, even though the text starts with a valid
    // prefix.
    EXPECT_NE(defdaten.getFinanzamtAdresse("91x8", n1, n2, str, plz, ort, 0), 0);
    EXPECT_FALSE(defdaten.istBundeslandGueltig("XY"));
    EXPECT_EQ(defdaten.getLandFuerPraefix(99), "");
    // Unknown prefixes give empty records, never null.
    EXPECT_EQ(defdaten.getFormatierung(99)->stellenBezirk, 0);
    // Sicht dereferences this result without a check, so a null pointer for an unknown prefix
    // would break the verifier test's view.
    EXPECT_TRUE(defdaten.getPruefziffernverfahren(99, 9900, 1)->faktoren.empty());
    std::string formatiert = "alt";
    EXPECT_NE(defdaten.formatiereSteuernummer("99810815081", formatiert), 0);
    // Has the 13 digits of a stored number, so its unknown prefix 99 must cause the error; the
    // text before it is also two digits shorter.
    EXPECT_NE(defdaten.formatiereSteuernummer("9981081508155", formatiert), 0);
}
