// Whole declarations through the built module as the host runs it: read the EDS text, process it
// with the module's real validator and every rule, and look at the result code and the result
// document the host receives.

#include "hostiface/IVindelDataProcessingService.h"
#include "hostiface/PluginExports.h"
#include "hoststub/StandIn.h"
#include "tests/support/VollstaendigeEds.h"
#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/ust/plugin/Ergebnissaetze.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace iface = tarq::plugin2::iface;
using formale_pruefung_test::DatensatzZeile;

namespace {

// Both codes start at -1, so a step that did not run cannot be mistaken for one that returned 0.
// After a failed read, code stays -1 and xml stays empty.
struct Ergebnis {
    int leseCode = -1;
    int code = -1;
    std::string xml;
};

class Ende2EndeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loaded once for the whole suite. RTLD_NOW binds the undefined functions at once, so an
        // unresolved one fails here and not in the middle of a test; RTLD_LOCAL keeps the module's
        // symbols out of the lookups of libraries loaded later.
        handle = dlopen(TARQ_UST2020_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    // A service must be gone by now, because its destructor and virtual functions are code inside
    // the module. verarbeite keeps to this by destroying its service before it returns.
    static void TearDownTestSuite() { dlclose(handle); }

    static Ergebnis verarbeite(const std::string& eds) {
        const auto dienst = reinterpret_cast<iface::DataProcessingServiceFunc>(
            dlsym(handle, iface::EXPORT_DATAPROCESSING_SERVICE));
        // The unique_ptr owns the service, and the service takes over the context allocated here
        // and deletes it with itself, so the context must not be deleted separately.
        std::unique_ptr<iface::IVindelDataProcessingService> service(
            dienst(new tarq::hoststub::StubHostContext));
        tarq::hoststub::SteuerfallDaten steuerfall;
        steuerfall.authentifiziert = true;
        tarq::hoststub::ProcessingRequest request(eds, steuerfall);
        Ergebnis e;
        // Has to come before process on the same request: a successful read attaches the block
        // list to the request, and process works on that list.
        e.leseCode = service->readEds(request, 0);
        if (e.leseCode != 0)
            return e;
        tarq::hoststub::Defdaten defdaten;
        tarq::hoststub::FehlertextLookup fehlertexte;
        std::string freitext;
        e.code = service->process(request, defdaten, fehlertexte, e.xml, freitext);
        return e;
    }

    static void* handle;
};

void* Ende2EndeTest::handle = nullptr;

// The consistent declaration with the values of some rows replaced or added (nullptr: the row is
// left out).
std::string stimmigeEdsMit(const std::vector<tarq_50_2020::validator_test::Aenderung>& aenderungen) {
    std::vector<DatensatzZeile> zeilen = tarq_50_2020::validator_test::stimmigeZeilen();
    for (const auto& a : aenderungen) {
        // Field and row number together identify a row, since a field can occur in several rows.
        // Building a std::string makes the field names compare by content.
        const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const DatensatzZeile& x) {
            return std::string(x.feld) == a.feld && x.zeile == a.zeile;
        });
        // The end check comes first because the other branches use z. An added row goes behind the
        // existing ones. Erasing invalidates z, which does no harm since each change searches
        // again, and so also sees the rows changed before it.
        if (z == zeilen.end())
            zeilen.push_back({a.feld, a.zeile, a.wert});
        else if (a.wert == nullptr)
            zeilen.erase(z);
        else
            z->wert = a.wert;
    }
    return tarq::testhost::edsAusZeilen(zeilen);
}

// One record of the result document: its element, the field it is anchored on, its rule or error
// id and its text.
struct Eintrag {
    std::string art;
    std::string feld;
    std::string id;
    std::string text;
    bool operator==(const Eintrag&) const = default;
};

void PrintTo(const Eintrag& e, std::ostream* aus) {
    *aus << e.art << " " << e.feld << " " << e.id << " \"" << e.text << "\"";
}

// The error and hint records of a result document, in document order.
std::vector<Eintrag> eintraege(const std::string& xml) {
    std::vector<Eintrag> liste;
    // ergebnissaetze collects the error records first and the hints after them, so expected lists
    // must name errors before hints, wherever these stand in the XML.
    for (const auto& satz : tarq::testhost::ergebnissaetze(xml)) {
        // The id sits in a differently named child for hints and errors. A child that is absent
        // gives an empty string, so a record lacking its id shows up as a mismatch against the
        // expected one.
        liste.push_back({satz.art, satz.text("Feldidentifikator"),
                         satz.text(satz.art == "Hinweis" ? "FachlicheHinweisId" : "FachlicheFehlerId"),
                         satz.text("Text")});
    }
    return liste;
}

// Compared in full with the text in the result document, so a change of wording in the rule has to
// be repeated here.
const char* const STEUER_ZUSAMMEN =
    "Bei den Umsätzen zum allgemeinen Steuersatz mit Lieferungen und sonstigen Leistungen zu 19 Prozent "
    "müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam angegeben werden.";
const char* const STEUERSUMME = "Die angegebene Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, "
                                "sonstige Leistungen und unentgeltliche Wertabgaben stimmt nicht mit der "
                                "Summe der einzelnen Beträge überein.";

// One change to the consistent declaration and its full outcome. The records must match in number
// and order, so a further rule that fires also fails the case.
struct Fall {
    const char* name;
    std::vector<tarq_50_2020::validator_test::Aenderung> aenderungen;
    int code;
    std::vector<Eintrag> eintraege;
};

// In these cases the code is 610001002 as soon as an error record is expected, and 610001003 where
// the only record is a hint. TaxNotBaseTimesRate changes just the base and leaves the tax alone,
// so the tax sum still adds up and only one record arises.
const Fall FAELLE[] = {
    // The tax of the line is missing, so the declared tax sum no longer adds up either.
    {"BaseWithoutTax",
     {{"3003304", 1, nullptr}},
     610001002,
     {{"FehlerRegelpruefung", "3003304", "30649", STEUER_ZUSAMMEN},
      {"FehlerRegelpruefung", "3006001", "30314", STEUERSUMME}}},
    // 19 percent of 125006 is 23751.14, 1.14 euro above the declared 23750.
    {"TaxNotBaseTimesRate",
     {{"3003303", 1, "125006"}},
     610001002,
     {{"FehlerRegelpruefung", "3003304", "30639",
       "Die angegebene Steuer bei Umsätzen zum allgemeinen Steuersatz mit Lieferungen und sonstigen "
       "Leistungen zu 19 Prozent entspricht nicht 19 Prozent der Bemessungsgrundlage ohne Umsatzsteuer."}}},
    {"SumDoesNotAddUp",
     {{"3104201", 1, "12200"}},
     610001002,
     {{"FehlerRegelpruefung", "3104201", "30345",
       "Die angegebene Summe der weiteren steuerfreien Umsätze mit Vorsteuerabzug stimmt nicht mit der "
       "Summe der einzelnen Beträge überein."}}},
    {"LeadingBlankIsAFormalError",
     {{"3000901", 1, " Erika Mustermann"}},
     610001002,
     {{"FehlerRegelpruefung", "3000901", "fuehrendesBlank",
       "Der Wert des Feldes '$3000901/1.1$' darf nicht mit einem Leerzeichen beginnen."}}},
    {"SupplementaryStatementsAreAHint",
     {{"3002201", 1, "1"}, {"3002202", 1, "Angaben folgen."}},
     610001003,
     {{"Hinweis", "3002201", "30937",
       "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur "
       "zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder "
       "Sachverhalte berücksichtigt werden sollen."}}},
};

} // namespace

// The baseline for the cases below: because the unchanged rows yield no record, whatever a case
// reports comes from its own changes.
TEST_F(Ende2EndeTest, TheConsistentFullDeclarationGivesCodeZeroAndNoRecord) {
    const Ergebnis e = verarbeite(stimmigeEdsMit({}));
    ASSERT_EQ(e.leseCode, 0);
    EXPECT_EQ(e.code, 0) << e.xml;
    EXPECT_EQ(eintraege(e.xml), std::vector<Eintrag>{}) << e.xml;
    EXPECT_NE(e.xml.find("<Erfolg/>"), std::string::npos) << e.xml;
}

TEST_F(Ende2EndeTest, KnownFaultsGiveTheirRuleAnchorAndText) {
    for (const Fall& fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        const Ergebnis e = verarbeite(stimmigeEdsMit(fall.aenderungen));
        // A failed read ends the whole test, leaving the remaining cases unchecked, while a wrong
        // code or record lets the loop go on. SCOPED_TRACE adds the case name to either message.
        ASSERT_EQ(e.leseCode, 0);
        EXPECT_EQ(e.code, fall.code) << e.xml;
        EXPECT_EQ(eintraege(e.xml), fall.eintraege) << e.xml;
    }
}
