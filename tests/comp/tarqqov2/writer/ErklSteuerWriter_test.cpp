#include "comp/tarqqov2/writer/ErklSteuerWriter.h"

#include <gtest/gtest.h>

#include <regex>

#include "TestHost.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/comp/tarqqov2/reader/Erklaerungstexte.h"
#include "tests/support/SchlichterHost.h"
#include "util/TarqDate.h"

namespace tarq::qov2 {
namespace {

using writerhost::TestRequest;

const vindelrules_39_0::IMetaDatenartVZApp& meta() {
    return tarq_50_2020::getMeta_tarq_50_2020();
}

const VordruckNamen ohneVorsatz{{"Vorsatzdat", ""}};

class ErklSteuerWriterTest : public ::testing::Test {
protected:
    void SetUp() override { schlichterhost::leere(); }
    void TearDown() override { schlichterhost::leere(); }

    static int schreibe(TestRequest& request, const VordruckNamen& namen = ohneVorsatz) {
        return writeNdsXml(nullptr, &request, &meta(), namen);
    }

    static std::unique_ptr<TestRequest> requestMit(std::unique_ptr<QOVErklDaten> block) {
        auto request = std::make_unique<TestRequest>();
        auto liste = std::make_unique<QOVNutzdatenListe>();
        liste->add(std::move(block));
        request->setNutzdaten(std::move(liste));
        return request;
    }

    // Reads the text as EDS or NDS; the block of the request, null when the read failed.
    static std::unique_ptr<TestRequest> lies(const std::string& text, bool nds) {
        auto request = std::make_unique<TestRequest>(text);
        ErklaerungssteuerReader reader(nullptr, nullptr);
        const int code = nds ? reader.readNds(*request, meta()) : reader.readEds(*request, meta());
        EXPECT_EQ(code, 0) << text;
        return request;
    }

    static const QOVErklDaten& block(const TestRequest& request) {
        return dynamic_cast<const QOVNutzdatenListe&>(*request.getNutzdaten()).at(0);
    }

    static std::vector<std::string> zeilen(int level) {
        std::vector<std::string> texte;
        for (const auto& [stufe, text] : schlichterhost::zeilen()) {
            if (stufe == level) {
                texte.push_back(text);
            }
        }
        return texte;
    }
};

// A block that shows every rule of the layout: a header with Hersteller and Zusatz, a Vorsatz
// with items the block does not hold (left out) and an empty one it holds (written), a
// return-transmission request, two instances of the form UN, rows 7 and 12, a field in
// the Untersachbereich 3, the transient Bundesfinanzamtsnummer and the Vorsatz items among the
// values.
std::unique_ptr<QOVErklDaten> beispielBlock() {
    auto b = std::make_unique<QOVErklDaten>();
    b->setNutzdatenHeaderVersion("11");
    b->setNutzdatenTicket("T-1");
    b->setEmpfaengerId("F");
    b->setEmpfaenger("9198");
    b->setProduktName("Prog");
    b->addZusatzInfo("eins");
    b->addZusatzInfo("zwei & drei");
    b->setOrdNrArt("S");
    b->setUnterfallart("50");
    b->setVorgang("01");
    b->setStNr("9198012345678");
    b->setZeitraum("2020");
    b->setErstelldatum("20210315");
    b->setErstellzeit("101530");
    b->setAbsName("Muster & Sohn");
    b->setAbsStr("");
    b->setCopyright("(C) \"Muster\"");
    b->setTeleNummer("AB12");
    b->setBescheid("ja");
    b->setArtRueckuebermittlung("mail");
    b->addWert(vorsatzIdentifier("Bundesfinanzamtsnummer"), "9198");
    b->addWert(QOVIdentifier("/USt2A/Ber_Erkl/3000601", {1, 1}), "1");
    b->addWert(QOVIdentifier("/USt2A/Allg/Unternehmen/3000901", {1, 1}, 3), "Erika\tM.");
    b->addWert(QOVIdentifier("/UN/Allg/Bank/3201001", {2, 1}), "DE02120300000000202051");
    b->addWert(QOVIdentifier("/UN/Allg/Bank/3201001", {1, 1}), "DE89370400440532013000");
    b->addWert(QOVIdentifier("/FV/Aufst_aller_vertr_Unt/3300204", {1, 12}), "5");
    b->addWert(QOVIdentifier("/FV/Aufst_aller_vertr_Unt/3300204", {1, 7}), "12");
    return b;
}

// Lines end in CR LF and are indented by one tab per open element.
const char* beispielNds =
    "<Nutzdatenblock>\r\n"
    "\t<NutzdatenHeader version=\"11\">\r\n"
    "\t\t<NutzdatenTicket>T-1</NutzdatenTicket>\r\n"
    "\t\t<Empfaenger id=\"F\">9198</Empfaenger>\r\n"
    "\t\t<Hersteller>\r\n"
    "\t\t\t<ProduktName>Prog</ProduktName>\r\n"
    "\t\t</Hersteller>\r\n"
    "\t\t<Zusatz>\r\n"
    "\t\t\t<Info>eins</Info>\r\n"
    "\t\t\t<Info>zwei &amp; drei</Info>\r\n"
    "\t\t</Zusatz>\r\n"
    "\t</NutzdatenHeader>\r\n"
    "\t<Nutzdaten>\r\n"
    "\t\t<Jahressteuererklaerung version=\"2\">\r\n"
    "\t\t\t<Vorsatz ordNrArt=\"S\" unterfallart=\"50\" vorgang=\"01\">\r\n"
    "\t\t\t\t<StNr>9198012345678</StNr>\r\n"
    "\t\t\t\t<Zeitraum>2020</Zeitraum>\r\n"
    "\t\t\t\t<Erstelldatum>20210315</Erstelldatum>\r\n"
    "\t\t\t\t<Erstellzeit>101530</Erstellzeit>\r\n"
    "\t\t\t\t<AbsName>Muster &amp; Sohn</AbsName>\r\n"
    "\t\t\t\t<AbsStr/>\r\n"
    "\t\t\t\t<Copyright>(C) \"Muster\"</Copyright>\r\n"
    "\t\t\t\t<TeleNummer>AB12</TeleNummer>\r\n"
    "\t\t\t\t<Rueckuebermittlung bescheid=\"ja\">\r\n"
    "\t\t\t\t\t<ArtRueckuebermittlung>mail</ArtRueckuebermittlung>\r\n"
    "\t\t\t\t</Rueckuebermittlung>\r\n"
    "\t\t\t</Vorsatz>\r\n"
    "\t\t\t<Vordruck lfdNr=\"1\" name=\"USt2A\">\r\n"
    "\t\t\t\t<Feld format=\"J\" index=\"01\" nr=\"3000601\" wert=\"1\"/>\r\n"
    "\t\t\t</Vordruck>\r\n"
    "\t\t\t<Vordruck lfdNr=\"1\" name=\"UN\">\r\n"
    "\t\t\t\t<Feld format=\"C\" index=\"01\" nr=\"3201001\" wert=\"DE89370400440532013000\"/>\r\n"
    "\t\t\t</Vordruck>\r\n"
    "\t\t\t<Vordruck lfdNr=\"2\" name=\"UN\">\r\n"
    "\t\t\t\t<Feld format=\"C\" index=\"01\" nr=\"3201001\" wert=\"DE02120300000000202051\"/>\r\n"
    "\t\t\t</Vordruck>\r\n"
    "\t\t\t<Vordruck lfdNr=\"1\" name=\"FV\">\r\n"
    "\t\t\t\t<Feld format=\"N\" index=\"07\" nr=\"3300204\" wert=\"12\"/>\r\n"
    "\t\t\t\t<Feld format=\"N\" index=\"12\" nr=\"3300204\" wert=\"5\"/>\r\n"
    "\t\t\t</Vordruck>\r\n"
    "\t\t\t<Vordruck lfdNr=\"1\" name=\"USt2A\">\r\n"
    "\t\t\t\t<Feld format=\"C\" index=\"01\" nr=\"3000901\" wert=\"Erika&#9;M.\">\r\n"
    "\t\t\t\t\t<Kz usb=\"3\"/>\r\n"
    "\t\t\t\t</Feld>\r\n"
    "\t\t\t</Vordruck>\r\n"
    "\t\t</Jahressteuererklaerung>\r\n"
    "\t</Nutzdaten>\r\n"
    "</Nutzdatenblock>";

// The text does not depend on the schema version: the namespace is registered as the default
// and never declared.
TEST_F(ErklSteuerWriterTest, WritesTheBlockInTheStoredNdsLayoutForEverySchemaVersion) {
    for (const std::optional<int> version :
         {std::optional<int>(), std::optional<int>(8), std::optional<int>(11)}) {
        schlichterhost::schemaVersion() = version;
        auto request = requestMit(beispielBlock());
        ASSERT_EQ(schreibe(*request), 0);
        EXPECT_EQ(request->ndsGesetzt, 1);
        EXPECT_EQ(request->ndsXml, beispielNds) << version.value_or(-1);
    }
}

TEST_F(ErklSteuerWriterTest, TheFormNameMapRenamesOrLeavesOutVordrucke) {
    auto request = requestMit(beispielBlock());
    ASSERT_EQ(schreibe(*request, {{"Vorsatzdat", ""}, {"UN", "Anlage UN"}, {"FV", ""}}), 0);
    EXPECT_NE(request->ndsXml.find("<Vordruck lfdNr=\"2\" name=\"Anlage UN\">"), std::string::npos);
    EXPECT_EQ(request->ndsXml.find("name=\"UN\""), std::string::npos);
    EXPECT_EQ(request->ndsXml.find("3300204"), std::string::npos);

    // Without the entry for the Vorsatz its items become a Vordruck of their own, after the forms
    // before it in the module's list; the transient field stays out even there.
    auto mitVorsatz = requestMit(beispielBlock());
    ASSERT_EQ(schreibe(*mitVorsatz, {}), 0);
    const std::string& text = mitVorsatz->ndsXml;
    const auto vorsatzdat = text.find("<Vordruck lfdNr=\"1\" name=\"Vorsatzdat\">");
    ASSERT_NE(vorsatzdat, std::string::npos);
    EXPECT_GT(vorsatzdat, text.find("name=\"FV\""));
    EXPECT_NE(text.find("nr=\"StNr\" wert=\"9198012345678\"", vorsatzdat), std::string::npos);
    EXPECT_EQ(text.find("Bundesfinanzamtsnummer"), std::string::npos);
}

TEST_F(ErklSteuerWriterTest, ReportsProgressPerVordruck) {
    auto request = requestMit(beispielBlock());
    ASSERT_EQ(schreibe(*request), 0);
    const std::vector<schlichterhost::Bericht> erwartet{{20, 0, 5}, {20, 1, 5}, {20, 2, 5},
                                                        {20, 3, 5}, {20, 4, 5}, {20, 5, 5}};
    EXPECT_EQ(schlichterhost::berichte(), erwartet);
}

TEST_F(ErklSteuerWriterTest, WithoutErstelldatumTheCurrentLocalTimeIsWritten) {
    auto b = beispielBlock();
    b->setErstelldatum("");
    b->setErstellzeit("235959");
    auto request = requestMit(std::move(b));
    const std::string vorher = util::TarqDate().format("%Y%m%d");
    ASSERT_EQ(schreibe(*request), 0);
    const std::string nachher = util::TarqDate().format("%Y%m%d");
    std::smatch treffer;
    const std::regex muster(
        "<Erstelldatum>([0-9]{8})</Erstelldatum>\r\n\t*<Erstellzeit>([0-9]{6})</Erstellzeit>");
    ASSERT_TRUE(std::regex_search(request->ndsXml, treffer, muster)) << request->ndsXml;
    EXPECT_GE(treffer[1].str(), vorher);
    EXPECT_LE(treffer[1].str(), nachher);
    EXPECT_NE(treffer[2].str(), "235959");
}

// The block's Erstelldatum and Erstellzeit are written as held, not as the timestamp read from
// them: "2021" would otherwise become "20210000" and "1015" the valid "101500". An Erstellzeit the
// block does not hold is not made up.
TEST_F(ErklSteuerWriterTest, ErstelldatumAndErstellzeitAreWrittenAsHeld) {
    auto b = beispielBlock();
    b->setErstelldatum("2021");
    b->setErstellzeit("1015");
    auto request = requestMit(std::move(b));
    ASSERT_EQ(schreibe(*request), 0);
    EXPECT_NE(
        request->ndsXml.find("<Erstelldatum>2021</Erstelldatum>\r\n\t\t\t\t<Erstellzeit>1015</Erstellzeit>"),
        std::string::npos)
        << request->ndsXml;

    auto ohneZeit = std::make_unique<QOVErklDaten>();
    ohneZeit->setErstelldatum("20210315");
    auto zweiter = requestMit(std::move(ohneZeit));
    ASSERT_EQ(schreibe(*zweiter), 0);
    EXPECT_NE(zweiter->ndsXml.find("<Erstelldatum>20210315</Erstelldatum>"), std::string::npos);
    EXPECT_EQ(zweiter->ndsXml.find("Erstellzeit"), std::string::npos) << zweiter->ndsXml;
}

// Every failure leaves the request without NDS text and logs one level-4 line.
struct Fehlerfall {
    const char* name;
    void (*richteEin)(TestRequest& request);
    int code;
    const char* zeile;
};

void PrintTo(const Fehlerfall& fall, std::ostream* out) {
    *out << fall.name;
}

QOVErklDaten& ersterBlock(TestRequest& request) {
    return dynamic_cast<QOVNutzdatenListe&>(*request.nutzdaten).at(0);
}

const Fehlerfall fehlerfaelle[] = {
    {"OhneNutzdatenliste", [](TestRequest& r) { r.nutzdaten.reset(); }, 610001001,
     "Nutzdatenliste entspricht nicht dem richtigen Typ"},
    {"ZweiBloecke",
     [](TestRequest& r) {
         dynamic_cast<QOVNutzdatenListe&>(*r.nutzdaten).add(std::make_unique<QOVErklDaten>());
     },
     610001001, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste"},
    {"KeinBlock", [](TestRequest& r) { r.nutzdaten = std::make_unique<QOVNutzdatenListe>(); }, 610001001,
     "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste"},
    {"FeldOhneMetadaten",
     [](TestRequest& r) {
         ersterBlock(r).addWert(QOVIdentifier("/USt2A/Ber_Erkl/9999999", {1, 1}), "1");
     },
     610301001,
     "Fehler beim Schreiben der NDS-XML: Metainformationen für Feld \"/USt2A/Ber_Erkl/9999999\" nicht "
     "gefunden"},
    // The Vorsatz element carries its items on row 1 only; another row would be lost.
    {"VorsatzfeldInZeileZwei",
     [](TestRequest& r) {
         ersterBlock(r).addWert(QOVIdentifier("/Vorsatzdat/Vorsatzdaten/AbsName", {1, 2}), "X");
     },
     610301001,
     "Fehler beim Schreiben der NDS-XML: Feld \"/Vorsatzdat/Vorsatzdaten/AbsName\" lfdNr 1 Index 2 kann im "
     "Vorsatz nicht geschrieben werden"},
    {"DreiIndizes",
     [](TestRequest& r) {
         ersterBlock(r).addWert(QOVIdentifier("/USt2A/Ber_Erkl/3000601", {1, 1, 1}), "1");
     },
     610301001, "Fehler beim Schreiben der NDS-XML: IIdentifier indices Größe != 2!"},
    {"ErstelldatumNurLeerzeichen",
     [](TestRequest& r) {
         ersterBlock(r).setErstelldatum("  ");
         ersterBlock(r).setErstellzeit("");
     },
     610301001,
     "Fehler beim Schreiben der NDS-XML: Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst "
     "werden"},
    // A text without a leading number would otherwise be written as the date 00000000.
    {"ErstelldatumOhneZahl", [](TestRequest& r) { ersterBlock(r).setErstelldatum("März"); }, 610301001,
     "Fehler beim Schreiben der NDS-XML: Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst "
     "werden"},
    // No XML 1.0 parser could read such a text back, the module's own reader included.
    {"SteuerzeichenImNutzdatenTicket", [](TestRequest& r) { ersterBlock(r).setNutzdatenTicket("T\x01"); },
     610301001,
     "Fehler beim Schreiben der NDS-XML: Kann Zeichen U+0001 nicht schreiben, weil XML 1.0 es nicht erlaubt"},
    {"SteuerzeichenImVorsatz", [](TestRequest& r) { ersterBlock(r).setAbsName("A\x1F"); }, 610301001,
     "Fehler beim Schreiben der NDS-XML: Kann Zeichen U+001F nicht schreiben, weil XML 1.0 es nicht erlaubt"},
};

class ErklSteuerWriterFehlerTest : public ErklSteuerWriterTest,
                                   public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(ErklSteuerWriterFehlerTest, FailsWithItsCodeAndHandsOverNothing) {
    auto request = requestMit(beispielBlock());
    GetParam().richteEin(*request);
    EXPECT_EQ(schreibe(*request), GetParam().code);
    EXPECT_EQ(request->ndsGesetzt, 0);
    EXPECT_EQ(zeilen(4), std::vector<std::string>{GetParam().zeile});
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErklSteuerWriterFehlerTest, ::testing::ValuesIn(fehlerfaelle),
                         [](const auto& fall) { return std::string(fall.param.name); });

// EDS read, NDS written, NDS read back: the same block, apart from what NDS does not carry (the
// private Kennnummern); writing it again gives the same bytes.
TEST_F(ErklSteuerWriterTest, NdsReadBackGivesTheSameOccurrencesAndWritesTheSameBytes) {
    const auto eds = lies(erklaerungstexte::edsText(erklaerungstexte::vollstaendigeFelder()), false);
    ASSERT_EQ(schreibe(*eds), 0);
    const auto nds = lies(eds->ndsXml, true);
    const QOVErklDaten& vorher = block(*eds);
    const QOVErklDaten& nachher = block(*nds);

    EXPECT_EQ(nachher.getWerte(), vorher.getWerte());
    EXPECT_GT(vorher.getWerte().size(), 200u);
    EXPECT_TRUE(nachher.getUngueltigeUsbs().empty());
    EXPECT_EQ(nachher.getNutzdatenHeaderVersion(), vorher.getNutzdatenHeaderVersion());
    EXPECT_EQ(nachher.getNutzdatenTicket(), vorher.getNutzdatenTicket());
    EXPECT_EQ(nachher.getEmpfaengerId(), vorher.getEmpfaengerId());
    EXPECT_EQ(nachher.getEmpfaenger(), vorher.getEmpfaenger());
    EXPECT_EQ(nachher.getProduktName(), vorher.getProduktName());
    EXPECT_EQ(nachher.getProduktVersion(), vorher.getProduktVersion());
    EXPECT_EQ(nachher.getDatenLieferant(), vorher.getDatenLieferant());
    EXPECT_EQ(nachher.getCopyright(), vorher.getCopyright());
    EXPECT_EQ(vorher.getVersionsnummerDatensatz(), "2");
    EXPECT_EQ(nachher.getVersionsnummerDatensatz(), "2");
    EXPECT_EQ(vorher.getBescheid(), "ja");
    EXPECT_EQ(nachher.getBescheid(), "ja");
    EXPECT_EQ(nachher.getArtRueckuebermittlung(), vorher.getArtRueckuebermittlung());
    EXPECT_EQ(nachher.getAdresseRueckuebermittlung(), vorher.getAdresseRueckuebermittlung());
    EXPECT_NE(vorher.getPrivateKennnummer(QOVIdentifier("/UN/Allg/Bank/3201002", {2, 1})), "");
    EXPECT_EQ(nachher.getPrivateKennnummer(QOVIdentifier("/UN/Allg/Bank/3201002", {2, 1})), "");

    ASSERT_EQ(schreibe(*nds), 0);
    EXPECT_EQ(nds->ndsXml, eds->ndsXml);
}

TEST_F(ErklSteuerWriterTest, TheTeleNummerReadsBack) {
    auto request = requestMit(beispielBlock());
    ASSERT_EQ(schreibe(*request), 0);
    EXPECT_EQ(block(*lies(request->ndsXml, true)).getTeleNummer(), "AB12");
}

// The shapes a field number takes in a declaration read: a known number, a known field by its
// whole path, and numbers the metadata does not know, some of them ending in a known number.
struct NrFall {
    const char* name;
    const char* nr;
    bool bekannt;
};

void PrintTo(const NrFall& fall, std::ostream* out) {
    *out << fall.name;
}

const NrFall nrFaelle[] = {
    {"Kennzahl", "3004401", true},
    {"GanzerPfad", "/USt2A/Umsaetze/Ums_erm/3004401", true},
    {"Unbekannt", "3999999", false},
    {"MitSchraegstrich", "x/y/3004401", false},
    {"MitFuehrendemSchraegstrich", "/3004401", false},
    {"PfadOhneFuehrendenSchraegstrich", "USt2A/Umsaetze/Ums_erm/3004401", false},
};

class ErklSteuerWriterNrTest : public ErklSteuerWriterTest, public ::testing::WithParamInterface<NrFall> {
protected:
    static std::string eds(const std::string& wert) {
        return erklaerungstexte::edsMitInhalt(
            "<Feld nr=\"3000601\" lfdNr=\"1\" index=\"1\" wert=\"1\"/><Feld nr=\"" +
            std::string(GetParam().nr) + "\" lfdNr=\"1\" index=\"1\" wert=\"" + wert +
            "\"/><Feld nr=\"3006201\" lfdNr=\"1\" index=\"1\" "
            "wert=\"2,00\"/>");
    }
};

// A field whose path is not the PfadName of a known field is never written under the number of
// another: the writer fails, naming the field as it was read.
TEST_P(ErklSteuerWriterNrTest, WritesAKnownFieldUnderItsNumberAndFailsOnAnyOther) {
    const auto request = lies(eds("5"), false);
    const int code = schreibe(*request);
    if (GetParam().bekannt) {
        ASSERT_EQ(code, 0) << zeilen(4).front();
        EXPECT_NE(request->ndsXml.find("nr=\"3004401\" wert=\"5\""), std::string::npos) << request->ndsXml;
    } else {
        EXPECT_EQ(code, 610301001);
        EXPECT_EQ(request->ndsGesetzt, 0);
        EXPECT_EQ(zeilen(4),
                  std::vector<std::string>{"Fehler beim Schreiben der NDS-XML: Metainformationen für "
                                           "Feld \"" +
                                           std::string(GetParam().nr) + "\" nicht gefunden"});
    }
}

// Whatever the writer accepts, writing the block read back from its text gives the same bytes:
// over the shapes of nr and over values with entities and character references.
TEST_P(ErklSteuerWriterNrTest, WritingTheReadBackTextAgainGivesTheSameBytes) {
    for (const char* wert : {"5", "a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", "x&#9;y&#10;z&#13;",
                             "&#xE4;&#246;&#x20AC;", "  Leer  "}) {
        const auto erste = lies(eds(wert), false);
        if (schreibe(*erste) != 0) {
            EXPECT_FALSE(GetParam().bekannt) << wert;
            continue;
        }
        const auto zweite = lies(erste->ndsXml, true);
        ASSERT_EQ(schreibe(*zweite), 0) << wert;
        EXPECT_EQ(zweite->ndsXml, erste->ndsXml) << wert;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErklSteuerWriterNrTest, ::testing::ValuesIn(nrFaelle),
                         [](const auto& fall) { return std::string(fall.param.name); });

// An Untersachbereich given explicitly as -2 is written as "-2", which reads back as the same
// occurrence with its value (written as the stored smallest int it came back as an unreadable
// Untersachbereich, its value lost).
TEST_F(ErklSteuerWriterTest, AnExplicitUntersachbereichMinusTwoReadsBackAsTheSameOccurrence) {
    const auto eds =
        lies(erklaerungstexte::edsMitInhalt(
                 "<Usb nr=\"-2\"><Feld nr=\"3002201\" lfdNr=\"1\" index=\"1\" wert=\"1\"/></Usb>"),
             false);
    ASSERT_EQ(schreibe(*eds), 0);
    EXPECT_NE(eds->ndsXml.find("<Kz usb=\"-2\"/>"), std::string::npos) << eds->ndsXml;
    const auto nds = lies(eds->ndsXml, true);
    const QOVIdentifier feld("/USt2A/Allg/Erg_Ang_Erkl/3002201", {1, 1}, QOVIdentifier::EXPLIZIT_KEIN_USB);
    EXPECT_EQ(block(*nds).getWert(feld), "1");
    EXPECT_TRUE(block(*nds).getUngueltigeUsbs().empty());
}

// An occurrence whose Untersachbereich could not be read is written with that text, without its
// value (which the reader dropped), and reads back as the same occurrence with the same text.
TEST_F(ErklSteuerWriterTest, AnUnreadableUntersachbereichIsWrittenWithItsTextAndReadsBackAsSuch) {
    const auto eds = lies(erklaerungstexte::edsMitInhalt(
                              "<Feld nr=\"3000601\" lfdNr=\"1\" index=\"1\" wert=\"1\"/><Usb nr=\" 1\">"
                              "<Feld nr=\"3002201\" lfdNr=\"1\" index=\"1\" wert=\"1\"/></Usb>"),
                          false);
    ASSERT_EQ(block(*eds).getUngueltigeUsbs().size(), 1u);
    ASSERT_EQ(schreibe(*eds), 0);
    EXPECT_NE(eds->ndsXml.find(
                  "<Feld format=\"J\" index=\"01\" nr=\"3002201\" wert=\"\">\r\n\t\t\t\t\t<Kz usb=\" 1\"/>"),
              std::string::npos)
        << eds->ndsXml;
    const auto nds = lies(eds->ndsXml, true);
    EXPECT_EQ(block(*nds).getUngueltigeUsbs(), block(*eds).getUngueltigeUsbs());
    EXPECT_EQ(block(*nds).getWerte().size(), block(*eds).getWerte().size() + 2)
        << "Erstelldatum, Erstellzeit";
    ASSERT_EQ(schreibe(*nds), 0);
    EXPECT_EQ(nds->ndsXml, eds->ndsXml);
}

} // namespace
} // namespace tarq::qov2
