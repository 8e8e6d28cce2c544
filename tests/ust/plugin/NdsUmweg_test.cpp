// A declaration checked as the host received it and checked again after the module wrote it as
// NDS and read that text back: the result code and the result records are the same, apart from
// what the NDS form cannot carry, which each case names.

#include "hostiface/IVindelDataProcessingService.h"
#include "hostiface/PluginExports.h"
#include "hoststub/StandIn.h"
#include "tests/comp/tarqqov2/reader/Erklaerungstexte.h"
#include "tests/support/VollstaendigeEds.h"
#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/ust/plugin/Ergebnissaetze.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace iface = tarq::plugin2::iface;

namespace {

using Eintrag = tarq::testhost::Ergebnissatz;
using tarq::testhost::ergebnissaetze;

struct Lauf {
    int leseCode = -1;
    int code = -1;
    std::vector<Eintrag> eintraege;
    std::string nds;
    int schreibCode = -1;
};

// What the NDS form cannot carry, where a case has it.
enum class Verlust {
    KEINER,
    // The alias of a field (its private Kennnummer) is not part of the NDS form: the records of
    // the NDS text carry none.
    PRIVATE_KENNNUMMER,
};

struct Fall {
    const char* name;
    std::string eds;
    Verlust verlust;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class NdsUmwegTest : public ::testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite() {
        handle = dlopen(TARQ_UST2020_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    static void TearDownTestSuite() { dlclose(handle); }

    // Reads the text (EDS or NDS), processes it and writes the block read as NDS.
    static Lauf verarbeite(const std::string& text, bool nds) {
        const auto dienst = reinterpret_cast<iface::DataProcessingServiceFunc>(
            dlsym(handle, iface::EXPORT_DATAPROCESSING_SERVICE));
        std::unique_ptr<iface::IVindelDataProcessingService> service(
            dienst(new tarq::hoststub::StubHostContext));
        tarq::hoststub::SteuerfallDaten steuerfall;
        steuerfall.authentifiziert = true;
        Lauf lauf;
        tarq::hoststub::ProcessingRequest gelesen(text, steuerfall);
        lauf.leseCode = nds ? service->readNds(gelesen, 0) : service->readEds(gelesen, 0);
        if (lauf.leseCode != 0)
            return lauf;
        lauf.schreibCode = service->writeNds(gelesen, 0, 0);
        lauf.nds = gelesen.ndsXml;

        tarq::hoststub::ProcessingRequest request(text, steuerfall);
        (nds ? service->readNds(request, 0) : service->readEds(request, 0));
        tarq::hoststub::Defdaten defdaten;
        tarq::hoststub::FehlertextLookup fehlertexte;
        std::string xml;
        std::string freitext;
        lauf.code = service->process(request, defdaten, fehlertexte, xml, freitext);
        lauf.eintraege = ergebnissaetze(xml);
        return lauf;
    }

    static void* handle;
};

void* NdsUmwegTest::handle = nullptr;

TEST_P(NdsUmwegTest, TheNdsTextChecksAsTheDeclarationItWasWrittenFrom) {
    const Lauf eds = verarbeite(GetParam().eds, false);
    ASSERT_EQ(eds.leseCode, 0);
    ASSERT_EQ(eds.schreibCode, 0);
    const Lauf nds = verarbeite(eds.nds, true);
    ASSERT_EQ(nds.leseCode, 0) << eds.nds;

    std::vector<Eintrag> erwartet = eds.eintraege;
    if (GetParam().verlust == Verlust::PRIVATE_KENNNUMMER) {
        bool gehabt = false;
        for (Eintrag& e : erwartet)
            gehabt |= e.texte.erase("PrivateKennnummer") != 0;
        EXPECT_TRUE(gehabt) << "the case names a private Kennnummer its records do not have";
    }
    EXPECT_EQ(nds.code, eds.code);
    EXPECT_EQ(nds.eintraege, erwartet);
    // Every case reaches the plausibility check, so that its records are compared.
    EXPECT_TRUE(eds.code == 0 || eds.code == 610001002 || eds.code == 610001003) << eds.code;
    // The text written from the NDS text read back is the same text.
    EXPECT_EQ(nds.schreibCode, 0);
    EXPECT_EQ(nds.nds, eds.nds);
}

std::string datei(const char* name) {
    return tarq::hoststub::ProcessingRequest::leseDatei(std::string(TARQ_SAMPLES) + "/" + name);
}

std::string stimmigeEds() {
    return tarq::testhost::edsAusZeilen(tarq_50_2020::validator_test::stimmigeZeilen());
}

// The fields of the reader's tests (two instances of UN, fields in Untersachbereichen, aliases),
// less those the processing fills itself, which a host must not send.
std::string felderMitUsbUndAlias() {
    std::vector<erklaerungstexte::Feld> felder;
    for (const erklaerungstexte::Feld& feld : erklaerungstexte::vollstaendigeFelder())
        if (feld.nr.rfind("01000", 0) != 0)
            felder.push_back(feld);
    return erklaerungstexte::edsText(felder);
}

// A declaration whose Vorsatz holds the Zeitraum and the given elements.
std::string vorsatzMit(const std::string& elemente) {
    return erklaerungstexte::edsText(
        std::string(erklaerungstexte::nutzdatenHeader) +
        "<Nutzdaten><Jahressteuererklaerung version=\"2\"><Vorsatz unterfallart=\"50\" "
        "ordNrArt=\"S\" vorgang=\"01\"><Zeitraum>2020</Zeitraum>" +
        elemente +
        "<Rueckuebermittlung bescheid=\"nein\"/></Vorsatz></Jahressteuererklaerung>"
        "</Nutzdaten>");
}

std::vector<Fall> faelle() {
    using erklaerungstexte::edsMitInhalt;
    return {
        {"SampleEds", datei("ust2020_eds.xml"), Verlust::KEINER},
        {"SampleVollEds", datei("ust2020_voll_eds.xml"), Verlust::KEINER},
        {"VollstaendigeEds", tarq::testhost::vollstaendigeEds(), Verlust::KEINER},
        {"VollstaendigeEdsMitFvZeilen", tarq::testhost::vollstaendigeEds(12), Verlust::KEINER},
        {"StimmigeEds", stimmigeEds(), Verlust::KEINER},
        // With a return-transmission request by mail, which the header checks refuse.
        {"FelderMitUsbUndAlias", felderMitUsbUndAlias(), Verlust::PRIVATE_KENNNUMMER},
        {"UnlesbarerUsb",
         edsMitInhalt("<Usb nr=\"x\"><Feld nr=\"3002201\" lfdNr=\"1\" index=\"1\" wert=\"1\"/></Usb>"),
         Verlust::KEINER},
        // A Vorsatz with the Zeitraum only: the items it lacks are reported, not made empty.
        {"KnapperVorsatz", edsMitInhalt("<Feld nr=\"3000601\" lfdNr=\"1\" index=\"1\" wert=\"1\"/>"),
         Verlust::KEINER},
        {"LeeresVorsatzElement",
         erklaerungstexte::edsText(
             std::string(erklaerungstexte::nutzdatenHeader) +
             "<Nutzdaten><Jahressteuererklaerung version=\"2\"><Vorsatz unterfallart=\"50\" "
             "ordNrArt=\"S\" vorgang=\"01\"><Zeitraum>2020</Zeitraum><AbsPlz/>"
             "<Rueckuebermittlung bescheid=\"nein\"/></Vorsatz></Jahressteuererklaerung>"
             "</Nutzdaten>"),
         Verlust::KEINER},
        {"ErstelldatumOhneErstellzeit", vorsatzMit("<Erstelldatum>20210315</Erstelldatum>"), Verlust::KEINER},
        {"ErstelldatumMitBlank",
         vorsatzMit("<Erstelldatum> 20210315</Erstelldatum><Erstellzeit>1015</Erstellzeit>"),
         Verlust::KEINER},
        {"UsbMinusZwei",
         edsMitInhalt("<Usb nr=\"-2\"><Feld nr=\"3002201\" lfdNr=\"1\" index=\"1\" wert=\"1\"/></Usb>"),
         Verlust::KEINER},
        {"WertMitZeichenreferenzen",
         edsMitInhalt("<Feld nr=\"3000901\" lfdNr=\"1\" index=\"1\" wert=\"A &amp; B&#9;&#xE4;&lt;\"/>"),
         Verlust::KEINER},
    };
}

INSTANTIATE_TEST_SUITE_P(Faelle, NdsUmwegTest, ::testing::ValuesIn(faelle()),
                         [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
