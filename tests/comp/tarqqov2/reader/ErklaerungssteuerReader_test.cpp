/*
 * Feeds XML texts to ErklaerungssteuerReader in its EDS and NDS forms and checks what comes out:
 * the return code, the values in the request's block, the range marked in the text, the log lines
 * and the progress reports. The tests go through lies, which runs one read and hands back a Lesung
 * with the request and logger for inspection. Faults and Usb numbers run as parameterised tables,
 * and two metadata classes near the end change how field records are looked up. The progress list
 * and its switch in testhost outlive a single test, so tests that use them clear or restore them.
 */
#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/any.hpp>
#include <climits>
#include <regex>

#include "Erklaerungstexte.h"
#include "TestHost.h"
#include "TestLogger.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "vindelrules/interfaces/IMetaFeld.h"

namespace tarq::qov2 {
namespace {

using erklaerungstexte::Feld;
using testhost::TestRequest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Levels as the logger stores them beside each line; the traces of entry and exit arrive at level
// 2.
constexpr int WARNUNG = 3;
constexpr int FEHLER = 4;

// What one read leaves behind. The log lines and the marked range can be examined after the reader
// is gone, because the logger and the request with its text live here and not in the reader.
struct Lesung {
    // Starts at -1 so that a code that was never set can't pass for the success code 0.
    int code = -1;
    std::unique_ptr<TestRequest> request;
    TestLogger logger;

    // The lines at one level, each without its position prefix "Zeile N (Spalte M): ".
    std::vector<std::string> zeilen(int level, bool ohnePosition = true) const {
        // Group 1 holds the optional "XML Reader: " and "$1" puts it back, so "XML Reader: Zeile 1
        // (Spalte 38): Mehr" turns into "XML Reader: Mehr". The optional blank before the colon is
        // needed for the parser's own messages, which read "Zeile 3 (Spalte 6) : expected". A line
        // without a position passes through unchanged.
        static const std::regex position("^(XML Reader: )?Zeile [0-9]+ \\(Spalte [0-9]+\\) ?: ");
        std::vector<std::string> ergebnis;
        for (const auto& [stufe, text] : logger.zeilen) {
            if (stufe == level) {
                ergebnis.push_back(ohnePosition ? std::regex_replace(text, position, "$1") : text);
            }
        }
        return ergebnis;
    }
};

// Runs one read and returns its result on the heap, so the logger address given to the reader
// stays the same when the result goes to the caller. The metadata defaults to the 2020 module; the
// tests of the record lookup pass their own.
std::unique_ptr<Lesung>
lies(const std::string& text, bool nds = false,
     const vindelrules_39_0::IMetaDatenartVZApp& meta = tarq_50_2020::getMeta_tarq_50_2020()) {
    auto lesung = std::make_unique<Lesung>();
    lesung->request = std::make_unique<TestRequest>(text);
    ErklaerungssteuerReader reader(nullptr, &lesung->logger);
    lesung->code = nds ? reader.readNds(*lesung->request, meta) : reader.readEds(*lesung->request, meta);
    return lesung;
}

// Turns a field number into the path under which the reader stores its value. A number the
// metadata doesn't know comes back as it is, which matches the reader: it keeps the value of such
// a field under the bare number.
std::string pfadVon(const std::string& nr) {
    const auto* feld = boost::any_cast<const vindelrules_39_0::IMetaFeld*>(
        tarq_50_2020::getMeta_tarq_50_2020().getWertParams("MetaFeld", {boost::any(nr)}));
    return feld == nullptr ? nr : boost::any_cast<std::string>(feld->getWert("PfadName"));
}

// What a block must hold for the given fields, the Vorsatz items not included.
std::map<QOVIdentifier, std::string> erwartet(const std::vector<Feld>& felder) {
    std::map<QOVIdentifier, std::string> werte;
    for (const Feld& feld : felder) {
        // Path, lfdNr, index and Untersachbereich together form the key. Two fields that agree in
        // all four would collapse into one entry here, so the lists passed in must not repeat a
        // key.
        werte[QOVIdentifier(pfadVon(feld.nr), {feld.lfdNr, feld.index}, feld.usb)] = feld.wert;
    }
    return werte;
}

std::map<QOVIdentifier, std::string> ohneVorsatz(const QOVErklDaten& block) {
    std::map<QOVIdentifier, std::string> werte;
    for (const auto& [identifier, wert] : block.getWerte()) {
        // rfind with start 0 can match at the beginning only, which makes this a prefix test.
        // Names under /Vorsatzdat/ are dropped because the reader puts the Vorsatz items into the
        // same map as the fields.
        if (identifier.getName().rfind("/Vorsatzdat/", 0) != 0) {
            werte.emplace(identifier, wert);
        }
    }
    return werte;
}

// Holds only what the EDS and NDS sample texts have in common. Items that differ between the two,
// such as the Versionsnummer (2 and 1) or the TeleNummer, are checked by the calling tests.
void pruefeVorsatz(const QOVErklDaten& block) {
    EXPECT_EQ(block.getUnterfallart(), "50");
    EXPECT_EQ(block.getOrdNrArt(), "S");
    EXPECT_EQ(block.getVorgang(), "01");
    EXPECT_EQ(block.getStNr(), "5133081508159");
    EXPECT_EQ(block.getID(), "86095742719");
    EXPECT_EQ(block.getIDEhefrau(), "47036892816");
    EXPECT_EQ(block.getZeitraum(), "2020");
    EXPECT_EQ(block.getErstelldatum(), "20210315");
    EXPECT_EQ(block.getErstellzeit(), "101530");
    EXPECT_EQ(block.getAbsName(), "Beispiel Steuerberatung");
    EXPECT_EQ(block.getAbsStr(), "Kanzleiweg 5");
    EXPECT_EQ(block.getAbsPlz(), "40213");
    EXPECT_EQ(block.getAbsOrt(), "Düsseldorf");
    EXPECT_EQ(block.getCopyright(), "(C) Beispiel");
    EXPECT_EQ(block.getNutzdatenHeaderVersion(), "11");
    EXPECT_EQ(block.getNutzdatenTicket(), "T-4711");
    EXPECT_EQ(block.getEmpfaengerId(), "F");
    EXPECT_EQ(block.getEmpfaenger(), "5133");
    EXPECT_EQ(block.getProduktName(), "Beispielprogramm");
    EXPECT_EQ(block.getProduktVersion(), "1.0");
    EXPECT_EQ(block.getDatenLieferant(), "Erika Mustermann");
}

TEST(ErklaerungssteuerReaderTest, ReadsAFullEdsDeclaration) {
    const std::vector<Feld> felder = erklaerungstexte::vollstaendigeFelder();
    const std::string text = erklaerungstexte::edsText(felder);
    const auto lesung = lies(text);
    // Has to stop the test here on failure: a failed read leaves nutzdaten null, so there would be
    // no block to look at below.
    ASSERT_EQ(lesung->code, 0) << ::testing::PrintToString(lesung->logger.zeilen);
    const QOVErklDaten& block = lesung->request->block();
    EXPECT_EQ(ohneVorsatz(block), erwartet(felder));
    // The comparison above already accounts for the declared fields, so the 13 further values are
    // the ones it filtered out, those under /Vorsatzdat/.
    EXPECT_EQ(block.getWerte().size(), felder.size() + 13);
    pruefeVorsatz(block);
    EXPECT_EQ(block.getVersionsnummerDatensatz(), "2");
    EXPECT_EQ(block.getBescheid(), "ja");
    EXPECT_EQ(block.getArtRueckuebermittlung(), "mail");
    EXPECT_EQ(block.getAdresseRueckuebermittlung(), "a@example.org");
    EXPECT_EQ(block.getTeleNummer(), "");
    // Private Kennnummern are filed under the same key as the value, Untersachbereich included:
    // this one belongs to the occurrence in Usb 7, the next one to an occurrence without a Usb.
    EXPECT_EQ(block.getPrivateKennnummer(QOVIdentifier(pfadVon("3000901"), {1, 1}, 7)), "U7");
    EXPECT_EQ(block.getPrivateKennnummer(QOVIdentifier(pfadVon("3201002"), {2, 1})), "Bank zwei");
    EXPECT_THAT(lesung->zeilen(WARNUNG), IsEmpty());

    // From behind the DatenTeil start tag to behind the Nutzdatenblock end tag.
    const std::size_t begin = text.find("<DatenTeil>") + std::string("<DatenTeil>").size();
    // find gives the start of the end tag, so its length is added to take the tag itself into the
    // range.
    const std::size_t end = text.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>").size();
    ASSERT_TRUE(lesung->request->bereichGesetzt);
    // Compares addresses: begin must point into the request's own text and not into a copy.
    EXPECT_EQ(lesung->request->begin, lesung->request->xml.data() + begin);
    EXPECT_EQ(lesung->request->bereich(), text.substr(begin, end - begin));
}

TEST(ErklaerungssteuerReaderTest, ReadsAFullNdsDeclaration) {
    std::vector<Feld> felder = erklaerungstexte::vollstaendigeFelder();
    const auto lesung = lies(erklaerungstexte::ndsText(felder), true);
    ASSERT_EQ(lesung->code, 0) << ::testing::PrintToString(lesung->logger.zeilen);
    const QOVErklDaten& block = lesung->request->block();
    EXPECT_EQ(ohneVorsatz(block), erwartet(felder));
    pruefeVorsatz(block);
    EXPECT_EQ(block.getTeleNummer(), "ABC123");
    EXPECT_EQ(block.getVersionsnummerDatensatz(), "1");
    EXPECT_THAT(lesung->zeilen(WARNUNG), IsEmpty());
    // An NDS read marks no part of the text: begin stays at its start and the length stays 0.
    EXPECT_EQ(lesung->request->begin, lesung->request->xml.data());
    EXPECT_EQ(lesung->request->laenge, 0);
}

TEST(ErklaerungssteuerReaderTest, ReportsProgressAtTheFirstAndEvery128thField) {
    const std::vector<Feld> felder = erklaerungstexte::vollstaendigeFelder();
    // A second field report falls due only after the first field and 128 more, so a shorter sample
    // would leave the third report untested.
    ASSERT_GT(felder.size(), 129u);
    const std::string text = erklaerungstexte::edsText(felder);
    const int laenge = static_cast<int>(text.size());
    testhost::berichte().clear();
    ASSERT_EQ(lies(text)->code, 0);
    const std::size_t ersterFeldTag = text.find("<Feld");
    // Progress counts bytes up to where the parser stands, which after a field is just behind its
    // closing "/>"; the 2 steps over those two characters.
    const int nachErstemFeld = static_cast<int>(text.find("/>", ersterFeldTag) + 2);
    // The four are the start at 0, the first field, one later field and the end. The sample must
    // therefore stay short enough that no further field report falls due. The count is asserted
    // because the next lines index into the list.
    ASSERT_EQ(testhost::berichte().size(), 4u);
    EXPECT_EQ(testhost::berichte()[0], testhost::Bericht(10, 0, laenge));
    EXPECT_EQ(testhost::berichte()[1], testhost::Bericht(10, nachErstemFeld, laenge));
    EXPECT_EQ(testhost::berichte()[3], testhost::Bericht(10, laenge, laenge));

    testhost::berichte().clear();
    // Without a field only the reports at the start and at the end are left.
    const std::string leer = erklaerungstexte::edsMitInhalt("");
    ASSERT_EQ(lies(leer)->code, 0);
    const int leerLaenge = static_cast<int>(leer.size());
    EXPECT_THAT(testhost::berichte(), ElementsAre(testhost::Bericht(10, 0, leerLaenge),
                                                  testhost::Bericht(10, leerLaenge, leerLaenge)));

    // The switch is shared with the other tests and must be set back below. That is why the read
    // in between is checked with EXPECT: a failing ASSERT would leave the function and keep
    // progress turned off for whatever runs next.
    testhost::mitFortschritt() = false;
    testhost::berichte().clear();
    EXPECT_EQ(lies(text)->code, 0);
    EXPECT_THAT(testhost::berichte(), IsEmpty());
    testhost::mitFortschritt() = true;
}

TEST(ErklaerungssteuerReaderTest, ADocumentWithoutNutzdatenblockGivesOneEmptyBlock) {
    const auto lesung = lies("<Vindel><TransferHeader><X>1</X></TransferHeader></Vindel>");
    ASSERT_EQ(lesung->code, 0);
    EXPECT_THAT(lesung->request->block().getWerte(), IsEmpty());
    EXPECT_EQ(lesung->request->laenge, 0);
    // Level 2 is the trace, so the unknown elements in this text cause neither a warning nor an
    // error. Outside a Nutzdatenblock the reader passes over them silently.
    EXPECT_THAT(lesung->logger.zeilen,
                ::testing::Each(::testing::Field(&std::pair<int, std::string>::first, 2)));
}

// The reader traces to the logger it was given (not the host's), the read around the parse.
TEST(ErklaerungssteuerReaderTest, EachReadTracesItsEntryAndExitToTheReadersLogger) {
    // Both entry points share readErklXmlDaten, so the traces differ in the outer name only and
    // must nest: the inner exit comes before the outer one.
    for (const bool nds : {false, true}) {
        const auto lesung = lies("<Vindel><TransferHeader><X>1</X></TransferHeader></Vindel>", nds);
        const std::string lesen = nds ? "readNds" : "readEds";
        EXPECT_THAT(lesung->zeilen(2),
                    ElementsAre("{{ Einstieg >>tarq::qov2::ErklaerungssteuerReader::" + lesen + "<<",
                                "{{ Einstieg >>tarq::qov2::ErklaerungssteuerReader::readErklXmlDaten<<",
                                "}} Ausstieg >>tarq::qov2::ErklaerungssteuerReader::readErklXmlDaten<<",
                                "}} Ausstieg >>tarq::qov2::ErklaerungssteuerReader::" + lesen + "<<"));
    }
}

TEST(ErklaerungssteuerReaderTest, FaultsArePositionedAtTheStartTag) {
    // "<a>" fills columns 1 to 3 and each "<Nutzdatenblock/>" takes 17, so the second one ends in
    // column 37. The reported 38 is the place just behind the start tag, where the parser stands
    // when the reader is called.
    const auto lesung = lies("<a><Nutzdatenblock/><Nutzdatenblock/></a>");
    EXPECT_EQ(lesung->code, 610301110);
    EXPECT_THAT(
        lesung->zeilen(FEHLER, false),
        ElementsAre("XML Reader: Zeile 1 (Spalte 38): Mehr als ein Nutzdatenblock gefunden. Sammeldaten "
                    "sind bei dieser Datenart nicht erlaubt."));
    // The first Nutzdatenblock was complete by then, yet a failed read hands nothing over: neither
    // a block nor a range, not even a partial one.
    EXPECT_EQ(lesung->request->nutzdaten, nullptr);
    EXPECT_FALSE(lesung->request->bereichGesetzt);
}

// One text that must end the read. The strings are built when the table is set up, so a case may
// use the helpers below.
struct Fehlerfall {
    const char* name;
    std::string text;
    // A second Nutzdaten gives 610301109 and a second Nutzdatenblock 610301110; the other cases of
    // the table expect 610301006 and are told apart by their message.
    int code;
    // The level-4 line without its position; empty: only its prefix "XML Reader: " is checked.
    std::string meldung;
    // Chooses readNds in place of readEds; cases that leave it out are EDS texts.
    bool nds = false;
};

// Keeps the output of a failing case to its name. Some texts run to hundreds of thousands of
// characters and would otherwise flood it.
void PrintTo(const Fehlerfall& fall, std::ostream* out) {
    *out << fall.name;
}

// The attributes go in unescaped, so a case can pass character references, leave out an attribute
// or misspell one.
std::string feld(const std::string& attribute) {
    return "<Feld " + attribute + "/>";
}

// The surrounding document already holds a Vorsatz, which is why the case SecondVorsatz needs to
// add only one more to be refused.
std::string eds(const std::string& inhalt) {
    return erklaerungstexte::edsMitInhalt(inhalt);
}

// The smallest NDS frame. In this form the lfdNr stands on the Vordruck and the Untersachbereich
// on a Kz inside the Feld, so a Feld placed directly in this frame has no lfdNr and fails as not
// numeric.
std::string nds(const std::string& vordrucke) {
    return "<Nutzdatenblock><NutzdatenHeader/><Nutzdaten><Jahressteuererklaerung><Vorsatz/>" + vordrucke +
           "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>";
}

// The file that the external entity and external DTD cases refer to, and that a schemaLocation
// names in the warnings test. The fault test searches the log for GEHEIM-4711.
const std::string geheim = std::string(TARQ_TEST_DATA_DIR) + "/geheim.txt";

// The same document declared as XML 1.1, whose character references may name control characters.
std::string xml11(const std::string& text) {
    // The closing "?>" is left out on purpose: only the version is exchanged and an encoding
    // behind it survives. A text without a declaration gets one put in front, on the same line, so
    // line numbers don't shift in either case.
    const std::string version10 = "<?xml version=\"1.0\"";
    return text.rfind(version10, 0) == 0 ? "<?xml version=\"1.1\"" + text.substr(version10.size())
                                         : "<?xml version=\"1.1\"?>" + text;
}

// "..., das XML 1.0 nicht erlaubt": the message of a text or attribute value holding such a character.
std::string unerlaubt(const std::string& gegenstand, const std::string& zeichen) {
    return gegenstand + " enthält das Zeichen " + zeichen + ", das XML 1.0 nicht erlaubt";
}
// Starts with a blank so that it can follow "<Feld" directly and take further attributes behind
// it. Used twice in one text it yields a duplicate.
const std::string fuenf = " nr=\"3000901\" lfdNr=\"1\" index=\"1\" wert=\"a\"";

// The case name becomes part of the test name, so it must be unique in its table and consist of
// letters, digits and underscores.
class ErklaerungssteuerReaderFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(ErklaerungssteuerReaderFehler, EndsTheReadWithCodeAndMessage) {
    const Fehlerfall& fall = GetParam();
    const auto lesung = lies(fall.text, fall.nds);
    EXPECT_EQ(lesung->code, fall.code);
    const std::vector<std::string> fehler = lesung->zeilen(FEHLER);
    // Exactly one error line: a fault is logged once and ends the read, so later faults in the
    // same text stay unreported.
    ASSERT_EQ(fehler.size(), 1u) << ::testing::PrintToString(lesung->logger.zeilen);
    // Cases with an empty message fail inside the parser, and its wording isn't pinned down here.
    if (fall.meldung.empty()) {
        EXPECT_THAT(fehler[0], ::testing::StartsWith("XML Reader: "));
    } else {
        EXPECT_EQ(fehler[0], "XML Reader: " + fall.meldung);
    }
    EXPECT_EQ(lesung->request->nutzdaten, nullptr);
    EXPECT_FALSE(lesung->request->bereichGesetzt);
    // Looks through the lines of every level, since text from the file could show up in a warning
    // or trace as well as in the error.
    for (const auto& zeile : lesung->logger.zeilen) {
        EXPECT_EQ(zeile.second.find("GEHEIM-4711"), std::string::npos) << zeile.second;
    }
}

// Well-formed at any depth, so the depth is the only thing to object to. The table uses 200 and
// 100000 against the limit of 100 levels.
std::string tief(int tiefe) {
    std::string text;
    for (int i = 0; i < tiefe; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < tiefe; ++i) {
        text += "</a>";
    }
    return text;
}

// In FeldTwice the lfdNr "1" and "01" are the same number, so the second field collides, and the
// message quotes it as written. FeldInHeaderIsStoredAtItsEnd has no attributes at all, yet isn't
// told that nr is missing: the field fails only when stored, with an empty number, hence the two
// blanks in its message. SecondAliasOnAnInvalidUsb shows that values with an invalid Usb may
// repeat but their Kennnummer may not. The three DOCTYPE cases share one message because the
// declaration itself is refused, whatever it defines.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErklaerungssteuerReaderFehler,
    ::testing::Values(
        Fehlerfall{"NotWellFormed", eds("<Feld"), 610301006, ""}, Fehlerfall{"EmptyText", "", 610301006, ""},
        Fehlerfall{"SecondNutzdaten",
                   erklaerungstexte::edsText(std::string(erklaerungstexte::nutzdatenHeader) +
                                             "<Nutzdaten/><Nutzdaten/>"),
                   610301109, "Zu Viele Nutzdaten Elemente gefunden"},
        Fehlerfall{
            "SecondNutzdatenblockInSecondDatenTeil",
            "<Vindel><DatenTeil><Nutzdatenblock/></DatenTeil><DatenTeil><Nutzdatenblock/></DatenTeil></"
            "Vindel>",
            610301110,
            "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt."},
        Fehlerfall{"SecondNutzdatenHeader", erklaerungstexte::edsText("<NutzdatenHeader/><NutzdatenHeader/>"),
                   610301006, "Zu Viele NutzdatenHeader Elemente gefunden"},
        Fehlerfall{"SecondVorsatz", eds("<Vorsatz/>"), 610301006, "Zu Viele Vorsatz Elemente gefunden"},
        Fehlerfall{"VorsatzInVorsatz",
                   erklaerungstexte::edsText("<Nutzdaten><Jahressteuererklaerung><Vorsatz><Vorsatz/>"
                                             "</Vorsatz></Jahressteuererklaerung></Nutzdaten>"),
                   610301006, "Element Vorsatz darf nicht verschachtelt werden"},
        Fehlerfall{"FeldInFeld", eds("<Feld" + fuenf + "><Feld" + fuenf + "/></Feld>"), 610301006,
                   "Element Feld darf nicht verschachtelt werden"},
        Fehlerfall{"FeldWithoutLfdNr", eds(feld("nr=\"3000901\" index=\"1\" wert=\"a\"")), 610301006,
                   "Feld 3000901 hat kein Attribut lfdNr."},
        Fehlerfall{"FeldWithoutIndex", eds(feld("nr=\"3000901\" lfdNr=\"1\" wert=\"a\"")), 610301006,
                   "Feld 3000901 hat kein Attribut index."},
        Fehlerfall{"FeldWithoutNr", eds(feld("lfdNr=\"1\" index=\"1\" wert=\"a\"")), 610301006,
                   "Feld hat kein Attribut nr."},
        Fehlerfall{"FeldWithUpperCaseWert", eds(feld("nr=\"3000901\" lfdNr=\"1\" index=\"1\" Wert=\"a\"")),
                   610301006, "Feld 3000901 hat kein Attribut wert."},
        Fehlerfall{"FeldTwice", eds(feld(fuenf) + feld("nr=\"3000901\" lfdNr=\"01\" index=\"1\" wert=\"b\"")),
                   610301006, "Feld 3000901 lfdNr 01 Index 1 doppelt vorhanden"},
        // A field's fault comes before a fault of the parser later in the text.
        Fehlerfall{"FeldTwiceThenNotWellFormed", eds(feld(fuenf) + feld(fuenf) + "<Feld"), 610301006,
                   "Feld 3000901 lfdNr 1 Index 1 doppelt vorhanden"},
        Fehlerfall{"FeldTwiceThenDepthExceeded", eds(feld(fuenf) + feld(fuenf) + tief(200)), 610301006,
                   "Feld 3000901 lfdNr 1 Index 1 doppelt vorhanden"},
        Fehlerfall{
            "FeldTwiceThenLatinBytesDeclaredUtf8",
            eds(feld(fuenf) + feld(fuenf) + std::string(100000, ' ') + "<AbsOrt>D\xFCsseldorf</AbsOrt>"),
            610301006, "Feld 3000901 lfdNr 1 Index 1 doppelt vorhanden"},
        Fehlerfall{"FeldTwiceInUsb", eds("<Usb nr=\"3\">" + feld(fuenf) + feld(fuenf) + "</Usb>"), 610301006,
                   "Feld 3000901Usb 3 lfdNr 1 Index 1 doppelt vorhanden"},
        Fehlerfall{"LfdNrNotNumeric", eds(feld("nr=\"3000901\" lfdNr=\"x\" index=\"1\" wert=\"a\"")),
                   610301006, "lfdNr in Feld 3000901 nicht numerisch"},
        Fehlerfall{"IndexWithBlank", eds(feld("nr=\"3000901\" lfdNr=\"1\" index=\" 1\" wert=\"a\"")),
                   610301006, "Index in Feld 3000901 nicht numerisch"},
        Fehlerfall{"FeldInHeaderIsStoredAtItsEnd",
                   erklaerungstexte::edsText("<NutzdatenHeader><Feld/></NutzdatenHeader>"), 610301006,
                   "lfdNr in Feld  nicht numerisch"},
        Fehlerfall{
            "SecondAliasOnAnInvalidUsb",
            eds("<Usb nr=\"x\">" + feld(fuenf + " alias=\"A\"") + feld(fuenf + " alias=\"B\"") + "</Usb>"),
            610301006,
            "Unter /USt2A/Allg/Unternehmen/3000901 ist bereits eine private Kennnummer hinterlegt worden"},
        Fehlerfall{"ExternalEntity",
                   "<!DOCTYPE Vindel [<!ENTITY x SYSTEM \"file://" + geheim + "\">]><Vindel>&x;</Vindel>",
                   610301006, "Eine Dokumenttypdeklaration (DOCTYPE) ist in einer Erklaerung nicht erlaubt"},
        Fehlerfall{"ExternalDtd", "<!DOCTYPE Vindel SYSTEM \"" + geheim + "\"><Vindel/>", 610301006,
                   "Eine Dokumenttypdeklaration (DOCTYPE) ist in einer Erklaerung nicht erlaubt"},
        Fehlerfall{
            "BillionLaughs",
            "<!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
            "<l>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</l>",
            610301006, "Eine Dokumenttypdeklaration (DOCTYPE) ist in einer Erklaerung nicht erlaubt"},
        Fehlerfall{
            "LatinBytesDeclaredUtf8",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Nutzdatenblock><NutzdatenHeader><DatenLieferant>"
            "D\xFCsseldorf</DatenLieferant></NutzdatenHeader></Nutzdatenblock>",
            610301006, ""},
        Fehlerfall{"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-unbekannt\"?><Vindel/>", 610301006,
                   ""},
        Fehlerfall{"NestedTooDeep", tief(100000), 610301006,
                   "Die Elemente sind tiefer als 100 Ebenen verschachtelt"},
        Fehlerfall{"NdsSecondKz",
                   nds("<Vordruck lfdNr=\"1\"><Feld nr=\"3000901\" index=\"01\" wert=\"a\"><Kz usb=\"1\"/>"
                       "<Kz usb=\"2\"/></Feld></Vordruck>"),
                   610301006, "Zu Viele Kz Elemente gefunden", true},
        Fehlerfall{"NdsFeldWithoutWert",
                   nds("<Vordruck lfdNr=\"1\"><Feld nr=\"3000901\" index=\"01\"/></Vordruck>"), 610301006,
                   "Feld 3000901 hat kein Attribut wert.", true},
        Fehlerfall{"NdsFeldWithoutNr",
                   nds("<Vordruck lfdNr=\"1\"><Feld index=\"01\" wert=\"a\"/></Vordruck>"), 610301006,
                   "Feld hat kein Attribut nr.", true},
        Fehlerfall{"NdsFeldOutsideVordruck", nds("<Feld nr=\"3000901\" index=\"01\" wert=\"a\"/>"), 610301006,
                   "lfdNr in Feld  nicht numerisch", true},
        Fehlerfall{"NdsSecondNutzdaten", "<Nutzdatenblock><Nutzdaten/><Nutzdaten/></Nutzdatenblock>",
                   610301109, "Zu Viele Nutzdaten Elemente gefunden", true},
        // Characters outside the XML 1.0 range, which an XML 1.1 document carries as references.
        Fehlerfall{"Xml11ControlCharacterInNutzdatenTicket",
                   xml11(erklaerungstexte::edsText("<NutzdatenHeader version=\"11\"><NutzdatenTicket>T&#x1;"
                                                   "</NutzdatenTicket></NutzdatenHeader>")),
                   610301006, unerlaubt("Der Text in Element NutzdatenTicket", "U+0001")},
        Fehlerfall{"Xml11ControlCharacterInAlias", xml11(eds(feld(fuenf + " alias=\"A&#x1F;\""))), 610301006,
                   unerlaubt("Das Attribut alias in Element Feld", "U+001F")},
        Fehlerfall{"Xml11ControlCharacterInUsbNr", xml11(eds("<Usb nr=\"&#x8;3\">" + feld(fuenf) + "</Usb>")),
                   610301006, unerlaubt("Das Attribut nr in Element Usb", "U+0008")},
        Fehlerfall{"Xml11ControlCharacterInLfdNr",
                   xml11(eds(feld("nr=\"3000901\" lfdNr=\"1&#xB;\" index=\"1\" wert=\"a\""))), 610301006,
                   unerlaubt("Das Attribut lfdNr in Element Feld", "U+000B")},
        Fehlerfall{"Xml11ControlCharacterInAnIgnoredElementsText",
                   xml11(eds("<Unbekannt>x&#x2;</Unbekannt>")), 610301006,
                   unerlaubt("Der Text in Element Unbekannt", "U+0002")},
        Fehlerfall{
            "Xml11ControlCharacterBeforeAnElement",
            xml11(erklaerungstexte::edsText("<NutzdatenHeader>&#x1;<NutzdatenTicket/></NutzdatenHeader>")),
            610301006, unerlaubt("Der Text vor Element NutzdatenTicket", "U+0001")},
        Fehlerfall{"Xml11ControlCharacterInNdsWert",
                   xml11(nds("<Vordruck lfdNr=\"1\"><Feld nr=\"3000901\" index=\"01\" wert=\"&#x7;\"/>"
                             "</Vordruck>")),
                   610301006, unerlaubt("Das Attribut wert in Element Feld", "U+0007"), true},
        Fehlerfall{"Xml11ControlCharacterInNdsKzUsb",
                   xml11(nds("<Vordruck lfdNr=\"1\"><Feld nr=\"3000901\" index=\"01\" wert=\"a\">"
                             "<Kz usb=\"&#x1;\"/></Feld></Vordruck>")),
                   610301006, unerlaubt("Das Attribut usb in Element Kz", "U+0001"), true},
        Fehlerfall{"Xml11ControlCharacterInNdsTeleNummer",
                   xml11("<Nutzdatenblock><Nutzdaten><Jahressteuererklaerung><Vorsatz><TeleNummer>1&#x1B;"
                         "</TeleNummer></Vorsatz></Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>"),
                   610301006, unerlaubt("Der Text in Element TeleNummer", "U+001B"), true},
        // XML 1.0 refuses the reference itself.
        Fehlerfall{"Xml10ControlCharacterReference",
                   erklaerungstexte::edsText("<NutzdatenHeader><NutzdatenTicket>&#x1;</NutzdatenTicket>"
                                             "</NutzdatenHeader>"),
                   610301006, "invalid character reference"}),
    [](const auto& fall) { return std::string(fall.param.name); });

// One value of the nr attribute of a Usb element and what must become of a field inside it.
struct Usbfall {
    const char* name;
    // Kept as text because the invalid list must return it exactly as written, leading blank
    // included.
    const char* nr;
    // The Untersachbereich of the stored occurrence; none when the value goes to the invalid list.
    std::optional<int> usb;
};

void PrintTo(const Usbfall& fall, std::ostream* out) {
    *out << fall.name;
}

class ErklaerungssteuerReaderUsb : public ::testing::TestWithParam<Usbfall> {};

TEST_P(ErklaerungssteuerReaderUsb, ReadsTheUntersachbereichOrMarksItInvalid) {
    const Usbfall& fall = GetParam();
    // The first field sits inside the Usb and carries an alias, the second follows the end tag.
    // One read thus shows both the effect of the number and that it ends with the element.
    const auto lesung = lies(eds(std::string("<Usb nr=\"") + fall.nr + "\">" + feld(fuenf + " alias=\"K\"") +
                                 "</Usb>" + feld("nr=\"3000902\" lfdNr=\"1\" index=\"1\" wert=\"b\"")));
    ASSERT_EQ(lesung->code, 0);
    const QOVErklDaten& block = lesung->request->block();
    const std::string pfad = pfadVon("3000901");
    // The Feld behind the Usb end tag has no Untersachbereich again.
    EXPECT_EQ(block.getWert(QOVIdentifier(pfadVon("3000902"), {1, 1})), "b");
    // A readable number becomes part of the key. An unreadable one doesn't end the read: the value
    // is left out of the block, and the key without Untersachbereich goes to the invalid list with
    // the original text.
    if (fall.usb) {
        EXPECT_EQ(block.getWert(QOVIdentifier(pfad, {1, 1}, *fall.usb)), "a");
        EXPECT_THAT(block.getUngueltigeUsbs(), IsEmpty());
    } else {
        EXPECT_FALSE(block.hasWert(QOVIdentifier(pfad, {1, 1})));
        ASSERT_EQ(block.getUngueltigeUsbs().size(), 1u);
        EXPECT_EQ(block.getUngueltigeUsbs().begin()->first, QOVIdentifier(pfad, {1, 1}));
        EXPECT_EQ(block.getUngueltigeUsbs().begin()->second, fall.nr);
        // The Kennnummer is kept even though the value isn't, under the key without an
        // Untersachbereich.
        EXPECT_EQ(block.getPrivateKennnummer(QOVIdentifier(pfad, {1, 1})), "K");
    }
}

// 4294967297 is 2^32 + 1, so cutting it to 32 bits would give a plausible 1; it must count as
// invalid instead. The smallest int is refused as well, although it fits the type, while -2 is
// accepted as the explicit statement that there is no Untersachbereich.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErklaerungssteuerReaderUsb,
    ::testing::Values(Usbfall{"Three", "3", 3},
                      Usbfall{"ExplicitMinusTwo", "-2", QOVIdentifier::EXPLIZIT_KEIN_USB},
                      Usbfall{"Letter", "x", std::nullopt}, Usbfall{"LeadingBlank", " 1", std::nullopt},
                      Usbfall{"SmallestInt", "-2147483648", std::nullopt},
                      Usbfall{"BeyondIntWrapsToOne", "4294967297", std::nullopt}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Puts one harmless oddity after another into a single text, to show that none of them ends the
// read or hides the next.
TEST(ErklaerungssteuerReaderTest, WarnsAndGoesOn) {
    const auto lesung = lies(erklaerungstexte::edsText(
        std::string("<NutzdatenHeader foo=\"1\"><RC/><Zusatz><Info>i</Info></Zusatz></NutzdatenHeader>"
                    "<Nutzdaten><Unbekannt/><Jahressteuererklaerung version=\"2\" xmlns:xsi="
                    "\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://x " +
                    geheim +
                    "\"><Vorsatz><TeleNummer>123</TeleNummer><Rueckuebermittlung bescheid=\"nein\" "
                    "xsi:type=\"t\"><Anders/></Rueckuebermittlung></Vorsatz>") +
        feld("nr=\"9999999\" lfdNr=\"1\" index=\"1\" wert=\"u\" xsi:type=\"t\" farbe=\"rot\"") + "<Feld" +
        fuenf + "><Kind/></Feld><Frei/></Jahressteuererklaerung></Nutzdaten>"));
    ASSERT_EQ(lesung->code, 0);
    // The order is that of the text, and one cause may give two lines, as Unbekannt and TeleNummer
    // do. For field 9999999 the attribute farbe is reported first, because attributes are seen at
    // the start tag and the number is looked up when the field is stored. The xsi:type is reported
    // on Rueckuebermittlung but not on a Feld, and the schema attributes cause no line.
    EXPECT_THAT(
        lesung->zeilen(WARNUNG),
        ElementsAre("Unbekanntes Attribut foo in Element Nutzdatenheader",
                    "Element RC soll nicht gesetzt werden - wird ignoriert", "Element Zusatz wird ignoriert",
                    "Unbekanntes Element Info Nutzdatenheader wird ignoriert",
                    "Unbekanntes Element : Unbekannt wird ignoriert",
                    "Unbekanntes Element Unbekannt in Nutzdaten wird ignoriert",
                    "Unbekanntes Element TeleNummer in Vorsatz wird ignoriert",
                    "Element TeleNummer wird von TARQ gebildet und darf nicht übergeben werden. Wert 123 "
                    "wird nicht verwendet.",
                    "Unbekanntes Attribut type in Element Rueckuebermittlung",
                    "Unbekanntes Element Anders in Rückübermittlung wird ignoriert",
                    "Unbekanntes Feldattribut farbe  wird ignoriert", "Feld 9999999 unbekannt",
                    "Unbekanntes Element Kind in Feld wird ignoriert",
                    "Unbekanntes Element Frei wird ignoriert"));
    const QOVErklDaten& block = lesung->request->block();
    // The warning doesn't cost the value: it is stored under the number, since there is no path
    // for it.
    EXPECT_EQ(block.getWert(QOVIdentifier("9999999", {1, 1})), "u");
    EXPECT_EQ(block.getWert(QOVIdentifier(pfadVon("3000901"), {1, 1})), "a");
    // In an EDS text the given 123 is only warned about. The NDS test above expects its TeleNummer
    // to be taken over.
    EXPECT_EQ(block.getTeleNummer(), "");
    EXPECT_EQ(block.getBescheid(), "nein");
}

TEST(ErklaerungssteuerReaderTest, StoresValuesAsTheParserDeliversThem) {
    // Cuts the UTF-8 declaration off the front by its length and puts a Latin-1 one there, so eds
    // must begin with exactly that declaration. The bytes FC and F6 are then valid text.
    const std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
        eds(feld("nr=\"3000901\" lfdNr=\"1\" index=\"1\" wert=\" M\xFC\x6C\x6C\x65r &amp; "
                 "S\xF6hne&#9;\n \""))
            .substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").size());
    const auto lesung = lies(latin1);
    ASSERT_EQ(lesung->code, 0) << ::testing::PrintToString(lesung->logger.zeilen);
    // The stored value is UTF-8 whatever the document used: FC becomes C3 BC. The tab survives
    // because it was written as a reference, while the plain line break turns into a blank under
    // XML's attribute rules; with the blank behind it that makes two. Blanks at the ends aren't
    // trimmed.
    EXPECT_EQ(lesung->request->block().getWert(QOVIdentifier(pfadVon("3000901"), {1, 1})),
              " M\xC3\xBCller & S\xC3\xB6hne\t  ");

    const auto text = lies(erklaerungstexte::edsText(
        "<Nutzdaten><Jahressteuererklaerung><Vorsatz><AbsName>\n  X &amp; Y  </AbsName></Vorsatz>"
        "</Jahressteuererklaerung></Nutzdaten>"));
    ASSERT_EQ(text->code, 0);
    // Line breaks in element text are not turned into blanks as in attributes, and nothing is
    // trimmed.
    EXPECT_EQ(text->request->block().getAbsName(), "\n  X & Y  ");
}

TEST(ErklaerungssteuerReaderTest, KeepsCharactersOfEveryUtf8LengthInValuesAndTexts) {
    // Written as bytes and as references: 2, 3 and 4 bytes in UTF-8 (the last beyond the basic
    // plane, a surrogate pair to the parser).
    const std::string erwartet = "\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80";
    // Both spellings must end as the same bytes, in an attribute as well as in element text, which
    // reach the reader by different ways.
    for (const std::string& geschrieben : {erwartet, std::string("&#xE4; &#x20AC; &#x1F600;")}) {
        const auto lesung =
            lies(eds(feld("nr=\"3000901\" lfdNr=\"1\" index=\"1\" wert=\"" + geschrieben + "\"")));
        ASSERT_EQ(lesung->code, 0) << ::testing::PrintToString(lesung->logger.zeilen);
        EXPECT_EQ(lesung->request->block().getWert(QOVIdentifier(pfadVon("3000901"), {1, 1})), erwartet);

        const auto text = lies(
            erklaerungstexte::edsText("<Nutzdaten><Jahressteuererklaerung><Vorsatz><AbsName>" + geschrieben +
                                      "</AbsName></Vorsatz></Jahressteuererklaerung></Nutzdaten>"));
        ASSERT_EQ(text->code, 0);
        EXPECT_EQ(text->request->block().getAbsName(), erwartet);
    }
}

// A byte that is not text of the document's encoding is named at its own line and column (the
// parser names the place of its transcoder, or takes a NUL byte for the end of its input), and the
// message holds no byte of the document.
TEST(ErklaerungssteuerReaderTest, ABadByteIsNamedWhereItStands) {
    struct Fall {
        const char* name;
        std::string text;
        std::string meldung;
    };
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vindel>\n";
    std::string zeilen;
    for (int i = 3; i < 43; ++i) {
        zeilen += "<a>Zeile</a>\n";
    }
    const std::string weit(100000, ' ');
    // Built by count because a string made from the literal "\0" would be empty. Joined to other
    // strings, it keeps its one byte.
    const std::string nul(1, '\0');
    // Columns count from 1 up to the bad byte: "<b>D" takes four, so FC stands in column 5. In the
    // Latin case 43 characters of declaration, 8 of "<Vindel>", 6 of markup and the FC as a single
    // character come first, which gives 59. C3 is named because the 01 behind it can't continue
    // it, and ED A0 80 would encode the surrogate D800, which UTF-8 excludes. The pair \r\n counts
    // as one line end.
    const Fall faelle[] = {
        {"NotUtf8OnLine43", kopf + zeilen + "<b>D\xFCsseldorf</b></Vindel>",
         "Zeile 43 (Spalte 5): Das Byte 0xFC gehört zu keinem UTF-8-Zeichen"},
        {"NotUtf8WithoutDeclaration", "<Vindel>\r\n\r\n<b>x\xC3\x01</b></Vindel>",
         "Zeile 3 (Spalte 5): Das Byte 0xC3 gehört zu keinem UTF-8-Zeichen"},
        {"EncodedSurrogate", kopf + "<b>\xED\xA0\x80</b></Vindel>",
         "Zeile 3 (Spalte 4): Das Byte 0xED gehört zu keinem UTF-8-Zeichen"},
        {"NulInAnAttributeValue", kopf + "<b c=\"x" + nul + "y\"/></Vindel>",
         "Zeile 3 (Spalte 8): Das Dokument enthält ein Nullzeichen (Byte 0x00), das XML nicht erlaubt"},
        {"NulInText", kopf + "<b>x" + nul + "</b></Vindel>",
         "Zeile 3 (Spalte 5): Das Dokument enthält ein Nullzeichen (Byte 0x00), das XML nicht erlaubt"},
        {"NulInALatinDocument",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Vindel><b c=\"\xFC" + nul + "\"/></Vindel>",
         "Zeile 1 (Spalte 59): Das Dokument enthält ein Nullzeichen (Byte 0x00), das XML nicht erlaubt"},
        // The parser stops reading at a NUL byte: the rest went unread and unnoticed before.
        {"NulBehindTheRootElement", kopf + "<b/></Vindel>\n" + nul + "<Vindel/>",
         "Zeile 4 (Spalte 1): Das Dokument enthält ein Nullzeichen (Byte 0x00), das XML nicht erlaubt"},
        // A fault of the markup before a bad byte far behind it is the parser's own.
        {"FaultBeforeAFarBadByte", kopf + "<b></c>" + weit + "\xFC</Vindel>",
         "Zeile 3 (Spalte 6) : expected end of tag 'b'"},
    };
    for (const Fall& fall : faelle) {
        const auto lesung = lies(fall.text);
        EXPECT_EQ(lesung->code, 610301006) << fall.name;
        // The positions are kept in this comparison, as they are what the test is about.
        EXPECT_THAT(lesung->zeilen(FEHLER, false), ElementsAre("XML Reader: " + fall.meldung)) << fall.name;
    }
}

// XML 1.1 allows more than XML 1.0 only in names, line ends and control characters: a document
// that holds none of the latter reads as its XML 1.0 form does.
TEST(ErklaerungssteuerReaderTest, ReadsAnXml11DeclarationWithoutControlCharacters) {
    const std::vector<Feld> felder = erklaerungstexte::vollstaendigeFelder();
    const std::string text = erklaerungstexte::edsText(felder);
    // The fields and the Vorsatz are compared with the same expectations as in the XML 1.0 test,
    // so the version may not change any of them.
    const auto lesung = lies(xml11(text));
    ASSERT_EQ(lesung->code, 0) << ::testing::PrintToString(lesung->logger.zeilen);
    EXPECT_EQ(ohneVorsatz(lesung->request->block()), erwartet(felder));
    pruefeVorsatz(lesung->request->block());

    // DEL and the C1 characters are XML 1.0 characters (NEL is a line end of XML 1.1 only when
    // written as it is).
    const auto c1 =
        lies(xml11(eds(feld("nr=\"3000901\" lfdNr=\"1\" index=\"1\" wert=\"&#x7F;&#x85;&#x9F;\""))));
    ASSERT_EQ(c1->code, 0) << ::testing::PrintToString(c1->logger.zeilen);
    // DEL stays one byte; U+0085 and U+009F take two each, C2 85 and C2 9F.
    EXPECT_EQ(c1->request->block().getWert(QOVIdentifier(pfadVon("3000901"), {1, 1})),
              "\x7F\xC2\x85\xC2\x9F");
}

// The position of a refused character is that of the text or the start tag holding it.
TEST(ErklaerungssteuerReaderTest, ARefusedCharacterIsPositionedAtItsLine) {
    const std::string marke = eds("MARKE");
    // Finds out on which line the inserted content begins by placing a marker there and counting
    // the line breaks before it, so the test holds if the frame text grows.
    const auto zeilenVorher =
        std::count(marke.begin(), marke.begin() + static_cast<long>(marke.find("MARKE")), '\n');
    // Content starts on line zeilenVorher + 1. The first text has three line breaks before the x
    // and the second three before the Feld, so both faults lie on zeilenVorher + 4. The blank at
    // the end keeps "Zeile 1" from matching "Zeile 12".
    const std::string zeile = "Zeile " + std::to_string(zeilenVorher + 4) + " ";
    const auto text = lies(xml11(eds("\n\n<Unbekannt>\nx&#x1;</Unbekannt>")));
    const auto attribut = lies(xml11(eds("\n\n\n" + feld(fuenf + " alias=\"&#x1;\""))));
    ASSERT_EQ(text->zeilen(FEHLER, false).size(), 1u);
    ASSERT_EQ(attribut->zeilen(FEHLER, false).size(), 1u);
    EXPECT_THAT(text->zeilen(FEHLER, false)[0], ::testing::HasSubstr(zeile));
    EXPECT_THAT(attribut->zeilen(FEHLER, false)[0], ::testing::HasSubstr(zeile));
}

TEST(ErklaerungssteuerReaderTest, ReadsA50MegabyteDeclarationWithoutLosingAField) {
    // 5000 values of 10000 characters make 50 million characters before any markup, which is what
    // carries the text over the size asserted below.
    const std::string wert(10000, 'w');
    std::string felder;
    constexpr int anzahl = 5000;
    // Index runs from 1 to 99 and then lfdNr goes up by one, so no pair occurs twice; a repeated
    // one would end the read as a duplicate. Field 100 gets lfdNr 2 and index 1.
    for (int i = 1; i <= anzahl; ++i) {
        felder += "<Feld nr=\"3300201\" lfdNr=\"" + std::to_string((i - 1) / 99 + 1) + "\" index=\"" +
                  std::to_string((i - 1) % 99 + 1) + "\" wert=\"" + wert + "\"/>\n";
    }
    const std::string text = eds(felder);
    ASSERT_GT(text.size(), 50'000'000u);
    const auto lesung = lies(text);
    ASSERT_EQ(lesung->code, 0);
    const QOVErklDaten& block = lesung->request->block();
    EXPECT_EQ(ohneVorsatz(block).size(), static_cast<std::size_t>(anzahl));
    // Looks at the last field, where 4999 / 99 gives lfdNr 51 and the remainder 49 gives index 50:
    // nothing was cut off at the end.
    EXPECT_EQ(
        block.getWert(QOVIdentifier(pfadVon("3300201"), {(anzahl - 1) / 99 + 1, (anzahl - 1) % 99 + 1})),
        wert);
}

// One Vordruck with a field without Kz, one whose Kz has extra attributes and one whose Kz has
// only usb. Known attributes such as format, name and sb pass without a line.
TEST(ErklaerungssteuerReaderTest, NdsKzAndWarningsWithoutPosition) {
    const auto lesung =
        lies(nds("<Vordruck lfdNr=\"3\" name=\"USt2A\" art=\"1\">"
                 "<Feld format=\"C\" index=\"01\" nr=\"3000901\" wert=\"a\" farbe=\"rot\"/>"
                 "<Feld index=\"2\" nr=\"3000901\" wert=\"b\"><Kz usb=\"2\" nr=\"1\" sb=\"11\" "
                 "wert=\"x\" y=\"1\"/></Feld>"
                 "<Feld index=\"3\" nr=\"3000901\" wert=\"c\"><Kz usb=\"4\"/></Feld>"
                 "</Vordruck>"),
             true);
    ASSERT_EQ(lesung->code, 0);
    const QOVErklDaten& block = lesung->request->block();
    const std::string pfad = pfadVon("3000901");
    // The lfdNr 3 comes from the Vordruck and index "01" is read as 1. Without a Kz there is no
    // Untersachbereich; the two fields below take theirs from usb, and the 2 of one field must not
    // carry over to the next.
    EXPECT_EQ(block.getWert(QOVIdentifier(pfad, {3, 1})), "a");
    EXPECT_EQ(block.getWert(QOVIdentifier(pfad, {3, 2}, 2)), "b");
    EXPECT_EQ(block.getWert(QOVIdentifier(pfad, {3, 3}, 4)), "c");
    // Compared unstripped, which shows that these NDS warnings carry no "Zeile N" prefix, unlike
    // those of an EDS read.
    EXPECT_THAT(lesung->zeilen(WARNUNG, false),
                ElementsAre("Unbekanntes Attribut art in Vordruck wird ignoriert",
                            "Unbekanntes Feldattribut farbe wird ignoriert",
                            "Unbekanntes Attribut y in Kennzahl wird ignoriert"));
}

// The module's metadata through its keyed lookups alone: it keeps no field records, so the
// reader takes the way it takes for every provider without them.
class NurSchluesselMeta : public vindelrules_39_0::IMetaDatenartVZApp {
public:
    // The forwarded references belong to the module's object and not to this wrapper.
    // getMetaFeldEintrag is deliberately not overridden here: the inherited one returns null, as
    // the comparison test asserts.
    const std::set<std::string>& getSchluessel() const override { return modul().getSchluessel(); }
    const std::string& getName() const override { return modul().getName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return modul().getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const vindelrules_39_0::MetaParameter& parameter) const override {
        return modul().getWertParams(schluessel, parameter);
    }
    bool istZusammengesetzt() const override { return false; }

private:
    static const vindelrules_39_0::IMetaDatenartVZApp& modul() {
        return tarq_50_2020::getMeta_tarq_50_2020();
    }
};

// More fields than the reader stores at once, one to a line: every message keeps its order in the
// text and names the line and column where its field ends.
TEST(ErklaerungssteuerReaderTest, MessagesOfManyFieldsKeepTheirOrderAndPositions) {
    std::vector<std::string> tags;
    std::string inhalt = "\n";
    // The numbers 9000000 to 9000599 are unknown to the metadata, so each field yields one
    // warning. Seven of them, i = 5, 102 and so on up to 587, have an odd attribute too and yield
    // two.
    for (int i = 0; i < 600; ++i) {
        const std::string extra = i % 97 == 5 ? " farbe=\"rot\"" : "";
        tags.push_back(
            feld("nr=\"" + std::to_string(9000000 + i) + "\" lfdNr=\"1\" index=\"1\" wert=\"w\"" + extra));
        inhalt += tags.back() + "\n";
    }
    // The same tag twice: the first is stored, the second is the duplicate that ends the read. The
    // Frei behind it would cause a warning if the reader went on, so its absence below shows that
    // it stops there.
    tags.push_back(feld(fuenf));
    tags.push_back(feld(fuenf));
    inhalt += tags[600] + "\n" + tags[601] + "\n<Frei/>";
    const std::string text = eds(inhalt);

    // Where the parser stands at the end of each tag, each at the start of its line.
    std::vector<std::string> positionen;
    std::size_t von = 0;
    for (const std::string& tag : tags) {
        // The search goes on from the end of the last hit. Starting from the front each time would
        // find the first of the two equal tags twice.
        von = text.find(tag, von);
        ASSERT_NE(von, std::string::npos);
        ASSERT_EQ(text[von - 1], '\n');
        // The line is one more than the number of line breaks before the tag. As the tag begins
        // its line, the place behind it is column size + 1.
        positionen.push_back(
            "Zeile " +
            std::to_string(1 +
                           std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(von), '\n')) +
            " (Spalte " + std::to_string(tag.size() + 1) + "): ");
        von += tag.size();
    }
    std::vector<std::string> erwartet;
    for (std::size_t i = 0; i < 600; ++i) {
        if (i % 97 == 5) {
            // Warned at the start tag, before the field is stored at its end.
            erwartet.push_back(positionen[i] + "Unbekanntes Feldattribut farbe  wird ignoriert");
        }
        // Unknown numbers are reported at the position where the field ended, even if the reader
        // stores it later together with others.
        erwartet.push_back(positionen[i] + "Feld " + std::to_string(9000000 + i) + " unbekannt");
    }

    const auto lesung = lies(text);
    EXPECT_EQ(lesung->code, 610301006);
    EXPECT_EQ(lesung->zeilen(WARNUNG, false), erwartet);
    // The duplicate is reported at the second of the two equal tags, number 601 in the list.
    EXPECT_THAT(lesung->zeilen(FEHLER, false), ElementsAre("XML Reader: " + positionen[601] +
                                                           "Feld 3000901 lfdNr 1 Index 1 doppelt vorhanden"));
}

TEST(ErklaerungssteuerReaderTest, ReadsTheSameWithAndWithoutTheFieldRecordsOfTheMetadata) {
    std::vector<Feld> felder = erklaerungstexte::vollstaendigeFelder();
    // An unknown number and a field named by its path beside the numbers.
    felder.push_back(Feld{"9999999", 1, 1, -2, "u", ""});
    // Given by its path, this field needs no translation, and the block must hold it under that
    // same path.
    felder.push_back(Feld{"/USt2A/Allg/Unternehmen/3001001", 3, 1, -2, "p", ""});
    const std::string text = erklaerungstexte::edsText(felder);
    const auto mitEintraegen = lies(text);
    const NurSchluesselMeta nurSchluessel;
    // Makes sure that the second read really goes without records; otherwise both would take the
    // same way and the comparison would prove nothing.
    ASSERT_EQ(nurSchluessel.getMetaFeldEintrag("3000901"), nullptr);
    const auto ohneEintraege = lies(text, false, nurSchluessel);
    ASSERT_EQ(mitEintraegen->code, 0) << ::testing::PrintToString(mitEintraegen->logger.zeilen);
    EXPECT_EQ(ohneEintraege->code, 0);
    EXPECT_EQ(mitEintraegen->request->block().getWerte(), ohneEintraege->request->block().getWerte());
    // Compares level, text and position of each line, traces included, so the two ways may not
    // differ in the order of their messages either.
    EXPECT_EQ(mitEintraegen->logger.zeilen, ohneEintraege->logger.zeilen);
    EXPECT_THAT(mitEintraegen->zeilen(WARNUNG), ElementsAre("Feld 9999999 unbekannt"));
    EXPECT_EQ(
        mitEintraegen->request->block().getWert(QOVIdentifier("/USt2A/Allg/Unternehmen/3001001", {3, 1})),
        "p");
}

// The module's metadata, whose record lookup fails for one number.
class ScheiterndeEintragMeta : public NurSchluesselMeta {
public:
    // Throws for one number only and passes the rest to the module's real records, so the other
    // fields of a batch are looked up normally.
    const vindelrules_39_0::MetaFeldEintrag* getMetaFeldEintrag(const std::string& name) const override {
        if (name == "3001101") {
            throw std::runtime_error("Metadaten gestoert");
        }
        return tarq_50_2020::getMeta_tarq_50_2020().getMetaFeldEintrag(name);
    }
};

// The reader looks a batch's field records up ahead: a lookup that fails there still fails in the
// order of the fields, after the fields before it were stored and before those after it.
TEST(ErklaerungssteuerReaderTest, AFailingFieldRecordLookupFailsInTheOrderOfTheFields) {
    // The two unknown numbers act as markers: each would leave a warning once it is stored. The
    // one in front must have left its line, the one behind must not.
    const std::string text = eds(feld("nr=\"9999998\" lfdNr=\"1\" index=\"1\" wert=\"a\"") +
                                 feld("nr=\"3001101\" lfdNr=\"1\" index=\"1\" wert=\"b\"") +
                                 feld("nr=\"9999999\" lfdNr=\"1\" index=\"1\" wert=\"c\""));
    const ScheiterndeEintragMeta meta;
    const auto lesung = lies(text, false, meta);
    EXPECT_EQ(lesung->code, 610301006);
    EXPECT_THAT(lesung->zeilen(WARNUNG), ElementsAre("Feld 9999998 unbekannt"));
    // The text of the exception becomes the error line and the read ends with the general code, so
    // an exception from the metadata doesn't escape from readEds.
    EXPECT_THAT(lesung->zeilen(FEHLER), ElementsAre("XML Reader: Metadaten gestoert"));
}

} // namespace
} // namespace tarq::qov2
