// Several requests checked at once over one shared validator give the same records as one after
// the other. The validator is the module's real one: the runtime's formal check and every rule over
// the module's metadata, the state that all checks share.

#include "comp/tarqqov2/validierung/QovValidator.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"
#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace tarq::qov2 {
namespace {

// The consistent declaration with one fault of three kinds by request n: a leading blank (formal),
// a total that does not add up (rule error), a house number without street together with
// supplementary statements (rule error and hint).
std::unique_ptr<QOVErklDaten> block(int n) {
    using tarq_50_2020::validator_test::Aenderung;
    const std::vector<std::vector<Aenderung>> fehler = {
        {{"3000901", 1, " Erika Mustermann"}},
        {{"3104201", 1, "12200"}},
        {{"3001101", 1, nullptr}, {"3002201", 1, "1"}, {"3002202", 1, "Angaben folgen."}},
    };
    auto daten = std::make_unique<QOVErklDaten>();
    daten->setNutzdatenTicket("T" + std::to_string(n));
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    std::vector<formale_pruefung_test::DatensatzZeile> zeilen =
        tarq_50_2020::validator_test::stimmigeZeilen();
    for (const Aenderung& a : fehler[static_cast<std::size_t>(n % 3)]) {
        const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& x) {
            return std::string(x.feld) == a.feld && x.zeile == a.zeile;
        });
        if (z == zeilen.end())
            zeilen.push_back({a.feld, a.zeile, a.wert});
        else if (a.wert == nullptr)
            zeilen.erase(z);
        else
            z->wert = a.wert;
    }
    for (const auto& z : zeilen)
        daten->addWert(QOVIdentifier(getFeldPfadName(z.feld, meta), {1, z.zeile}), z.wert);
    return daten;
}

struct Lauf {
    int code = 0;
    Bearbeitungsergebnis ergebnis;
};

class QovValidatorNebenlaeufig : public testhost::FakeHostTest {
protected:
    Lauf pruefe(int n) {
        Lauf lauf;
        const std::unique_ptr<QOVErklDaten> daten = block(n);
        testhost::FakeSteuerfall steuerfall;
        testhost::FakeHostContext hostContext;
        testhost::FakeDefdaten defdaten;
        testhost::FakeFehlertextLookup lookup;
        ProcessingContext context(&hostContext, &defdaten, &lookup);
        QovValidator schritt(validator, false);
        lauf.code = schritt.process(&steuerfall, daten.get(), context, lauf.ergebnis);
        return lauf;
    }
    tarq_50_2020::VRValidator_tarq_50_2020 validator;
};

TEST_F(QovValidatorNebenlaeufig, ConcurrentRequestsGiveTheRecordsOfSequentialOnes) {
    // The fake host's log is not made for several threads; the step logs nothing else it needs.
    testhost::fakeHost().mitLogger = false;
    constexpr int anfragen = 24;
    std::vector<Lauf> nacheinander(anfragen);
    for (int n = 0; n < anfragen; ++n) {
        nacheinander[static_cast<std::size_t>(n)] = pruefe(n);
    }
    ASSERT_EQ(nacheinander[0].code, 610001002);
    // The three kinds of request differ in their records.
    ASSERT_NE(nacheinander[0].ergebnis.getAnzahlFehler(), 0u);
    EXPECT_NE(nacheinander[0].ergebnis.getFehler(0), nacheinander[1].ergebnis.getFehler(0));
    EXPECT_NE(nacheinander[1].ergebnis.getFehler(0), nacheinander[2].ergebnis.getFehler(0));
    EXPECT_EQ(nacheinander[0].ergebnis.getAnzahlHinweise(), 0u);
    ASSERT_NE(nacheinander[2].ergebnis.getAnzahlHinweise(), 0u);

    std::vector<Lauf> gleichzeitig(anfragen);
    std::vector<std::thread> faeden;
    for (int f = 0; f < 8; ++f) {
        faeden.emplace_back([&, f] {
            for (int n = f; n < anfragen; n += 8) {
                gleichzeitig[static_cast<std::size_t>(n)] = pruefe(n);
            }
        });
    }
    for (std::thread& faden : faeden) {
        faden.join();
    }
    for (std::size_t n = 0; n < nacheinander.size(); ++n) {
        EXPECT_EQ(gleichzeitig[n].code, nacheinander[n].code) << n;
        ASSERT_EQ(gleichzeitig[n].ergebnis.getAnzahlFehler(), nacheinander[n].ergebnis.getAnzahlFehler())
            << n;
        for (std::size_t i = 0; i < nacheinander[n].ergebnis.getAnzahlFehler(); ++i) {
            EXPECT_EQ(gleichzeitig[n].ergebnis.getFehler(i), nacheinander[n].ergebnis.getFehler(i)) << n;
        }
        ASSERT_EQ(gleichzeitig[n].ergebnis.getAnzahlHinweise(), nacheinander[n].ergebnis.getAnzahlHinweise())
            << n;
        for (std::size_t i = 0; i < nacheinander[n].ergebnis.getAnzahlHinweise(); ++i) {
            EXPECT_EQ(gleichzeitig[n].ergebnis.getHinweis(i), nacheinander[n].ergebnis.getHinweis(i)) << n;
        }
    }
}

} // namespace
} // namespace tarq::qov2
