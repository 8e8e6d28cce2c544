#pragma once

// The fixture of the VAT steps' tests: the module's real metadata behind a validator stand-in,
// the fake host objects and a declaration block whose header passes every check.

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "hostiface/Regelcodes.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "util/Path.h"
#include "vindelrules/interfaces/IVRValidator.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::qov2::test {

// The module's metadata behind checks that find nothing: the rules are not these folders' tests.
class MetaValidator : public vindelrules_39_0::IVRValidator {
public:
    void checkAll(vindelrules_39_0::IDaten*, const vindelrules_39_0::ApplikationsBedingungen&,
                  vindelrules_39_0::IErgebnis*, const vindelrules_39_0::ValidierungsModus&,
                  vindelrules_39_0::ILogger*) override {}
    void check(vindelrules_39_0::IDaten*, const GeaenderteFelder&,
               const vindelrules_39_0::ApplikationsBedingungen&, vindelrules_39_0::IErgebnis*,
               const vindelrules_39_0::ValidierungsModus&, vindelrules_39_0::ILogger*) override {}
    const vindelrules_39_0::IMetaDatenartVZApp& getMeta() override {
        return tarq_50_2020::getMeta_tarq_50_2020();
    }
    boost::any getInfo(const std::string&) const override { return boost::any(); }
};

inline const vindelrules_39_0::IMetaDatenartVZApp& meta() {
    return tarq_50_2020::getMeta_tarq_50_2020();
}

// The identifier of a field's first occurrence.
inline QOVIdentifier feld(const std::string& name) {
    return QOVIdentifier(getFeldPfadName(name, meta()), false);
}

// A block whose NutzdatenHeader and Vorsatz pass every check.
inline std::unique_ptr<QOVErklDaten> gueltigerBlock(const std::string& ticket = "T1") {
    auto block = std::make_unique<QOVErklDaten>();
    block->setNutzdatenTicket(ticket);
    block->setEmpfaengerId("F");
    block->setEmpfaenger("9198");
    block->setVersionsnummerDatensatz("2");
    block->setCopyright("(C) Softwarehaus");
    block->setBescheid("nein");
    block->setOrdNrArt("S");
    block->setStNr("9198012345678");
    return block;
}

// The host's text of a code as the fake host gives it; a code that has no row in the host's table
// of rule codes fails the test, since the host would have no text for it.
class RegelcodeLookup : public testhost::FakeFehlertextLookup {
public:
    std::string getFehlertext(int code) const override {
        EXPECT_NE(findeRegelcode(code), nullptr)
            << "rule code " << code << " is not in hostiface/Regelcodes.def";
        return FakeFehlertextLookup::getFehlertext(code);
    }
};

class StepTest : public testhost::FakeHostTest {
protected:
    // Hands the blocks to the request and returns the first.
    QOVErklDaten& bloecke(std::vector<std::unique_ptr<QOVErklDaten>> liste) {
        auto nutzdaten = std::make_unique<QOVNutzdatenListe>();
        for (auto& block : liste) {
            nutzdaten->add(std::move(block));
        }
        QOVNutzdatenListe* zeiger = nutzdaten.get();
        request.setNutzdaten(std::move(nutzdaten));
        return zeiger->at(0);
    }
    void leereListe() { request.setNutzdaten(std::make_unique<QOVNutzdatenListe>()); }
    QOVErklDaten& einBlock() {
        std::vector<std::unique_ptr<QOVErklDaten>> liste;
        liste.push_back(gueltigerBlock());
        return bloecke(std::move(liste));
    }
    std::vector<std::string> fehlerIds() const {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < ergebnis.getAnzahlFehler(); ++i) {
            ids.push_back(ergebnis.getFehler(i).fachlicheFehlerId);
        }
        return ids;
    }

    testhost::FakeRequest request;
    testhost::FakeSteuerfall& steuerfall = request.steuerfall;
    testhost::FakeHostContext hostContext;
    testhost::FakeDefdaten defdaten;
    RegelcodeLookup lookup;
    ProcessingContext context{&hostContext, &defdaten, &lookup};
    Bearbeitungsergebnis ergebnis;
};

} // namespace tarq::qov2::test
