// Several requests checked at once over one shared validator give the same records as one after
// the other. The validator runs the runtime's real formal check over the module's metadata, the
// state that all checks share.

#include "comp/tarqqov2/validierung/QovValidator.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/run/ValidationCommand.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tarq::qov2 {
namespace {

class KeineRegeln : public vindelrules_39_0::IValidatorIntern {
public:
    void vorbereiten(vindelrules_39_0::MainValidatorController&) override {}
    void pruefeAlleRegeln(vindelrules_39_0::MainValidatorController&,
                          const vindelrules_39_0::ValidierungsModus&) override {}
    void pruefeTeilvalidierung(vindelrules_39_0::MainValidatorController&,
                               const vindelrules_39_0::ValidierungsModus&,
                               const vindelrules_39_0::TeilvalidierungsAusloeser&) override {}
};

// The formal check of the module, as the rule module's validator runs it, without rules.
class FormalValidator : public vindelrules_39_0::IVRValidator {
public:
    void checkAll(vindelrules_39_0::IDaten* daten,
                  const vindelrules_39_0::ApplikationsBedingungen& bedingungen,
                  vindelrules_39_0::IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& modus,
                  vindelrules_39_0::ILogger* logger) override {
        vindelrules_39_0::ValidationCommand command(&regeln, modus, &meta().getMetaDataValidierung(), logger);
        command.checkAll(daten, bedingungen, ergebnis);
    }
    void check(vindelrules_39_0::IDaten*, const GeaenderteFelder&,
               const vindelrules_39_0::ApplikationsBedingungen&, vindelrules_39_0::IErgebnis*,
               const vindelrules_39_0::ValidierungsModus&, vindelrules_39_0::ILogger*) override {}
    const vindelrules_39_0::IMetaDatenartVZApp& getMeta() override { return meta(); }
    boost::any getInfo(const std::string&) const override { return boost::any(); }

private:
    static tarq_50_2020::Meta_tarq_50_2020& meta() {
        return dynamic_cast<tarq_50_2020::Meta_tarq_50_2020&>(
            const_cast<vindelrules_39_0::IMetaDatenartVZApp&>(tarq_50_2020::getMeta_tarq_50_2020()));
    }
    KeineRegeln regeln;
};

// The full declaration; request n carries a leading blank in one of three fields.
std::unique_ptr<QOVErklDaten> block(int n) {
    auto daten = std::make_unique<QOVErklDaten>();
    daten->setNutzdatenTicket("T" + std::to_string(n));
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    const char* fehlerhaft[] = {"3000901", "3001101", "3300204"};
    for (const auto& z : formale_pruefung_test::vollstaendigerDatensatz) {
        const bool fehler = std::string(z.feld) == fehlerhaft[n % 3] && z.zeile == 1;
        daten->addWert(QOVIdentifier(getFeldPfadName(z.feld, meta), {1, z.zeile}),
                       fehler ? std::string(" ") + z.wert : std::string(z.wert));
    }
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
    FormalValidator validator;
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
    }
}

} // namespace
} // namespace tarq::qov2
