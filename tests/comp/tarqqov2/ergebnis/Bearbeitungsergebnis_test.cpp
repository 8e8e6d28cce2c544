/*
 * Checks how rule-check findings are collected, read from XML and written back to XML. The
 * container tests need no host, while the XML tests run on the fake host fixture, which supplies
 * the log and the settings that reader and writer use. Writing is tested through two overloads:
 * one takes explicit output flags, the other derives them from a tax case and takes the record
 * limit from the host settings. Errors and hints share one record type but live in separate lists,
 * and an Erfolg element appears only when no record is written.
 */
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/BearbeitungsergebnisXml.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/XmlError.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarq::qov2 {
namespace {

using testhost::FakeHostTest;

// Moves on by one character after a hit, so overlapping hits count too: "aa" in "aaa" gives 2. The
// tags counted here cannot overlap, so the result is the number of elements.
std::size_t zaehle(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) {
        ++n;
    }
    return n;
}

// Only ticket, id and the text derived from the id vary, so eintrag("T", "E1") carries the text
// "Text E1". The other fields are fixed values that the tests using it do not look at.
RegelpruefungsEintrag eintrag(const std::string& ticket, const std::string& id) {
    return RegelpruefungsEintrag(ticket, "3000901", "1", "1", "", "", "R1", id, "Text " + id);
}

// The numeric code becomes the record's id as a string, and the text is what the lookup answers
// for it. Only the lookup is given to the context, so this path has to work with the other two
// pointers null.
TEST(Bearbeitungsergebnis, RecordFromCodeCarriesTicketCodeAndTheHostsText) {
    testhost::FakeFehlertextLookup lookup;
    ProcessingContext context(nullptr, nullptr, &lookup);
    Bearbeitungsergebnis ergebnis;
    ergebnis.addFehlerByCode("T1", 10422, context);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "", "", "", "", "", "", "10422", "Text 10422"));
    EXPECT_EQ(ergebnis.getAnzahlHinweise(), 0u);
}

TEST(Bearbeitungsergebnis, PositionBeyondTheEndIsOutOfRange) {
    Bearbeitungsergebnis ergebnis;
    ergebnis.addHinweis(eintrag("T", "H1"));
    EXPECT_EQ(ergebnis.getHinweis(0).fachlicheFehlerId, "H1");
    // A plain try block instead of EXPECT_THROW, because the message is compared as well as the
    // type. The wording is fixed here independently of the text the standard library in use would
    // give.
    try {
        ergebnis.getHinweis(1);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    // The hint added above must not count as an error: the two lists are indexed separately, and
    // position 0 of an empty list is already out of range.
    EXPECT_THROW(ergebnis.getFehler(0), std::out_of_range);
}

class ErgebnisDokument : public FakeHostTest {};

// The hint stands between the two errors, so the reader has to sort records by element name while
// keeping the order within each list. The namespace differs from the one the writer emits, so
// reading must not depend on it.
TEST_F(ErgebnisDokument, ReadsBothListsInDocumentOrderAndIgnoresTheRest) {
    const std::string dokument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<TarqBearbeiteVorgang xmlns=\"urn:x\">"
                                 "<FehlerRegelpruefung><Nutzdatenticket>T1</Nutzdatenticket>"
                                 "<Feldidentifikator>3000901</Feldidentifikator><Mehrfachzeilenindex>2"
                                 "</Mehrfachzeilenindex><LfdNrVordruck>1</LfdNrVordruck><Untersachbereich>3"
                                 "</Untersachbereich><PrivateKennnummer>K</PrivateKennnummer><RegelName>R"
                                 "</RegelName><FachlicheFehlerId>100</FachlicheFehlerId>"
                                 "<Text>a &lt; b &amp; &#228;</Text></FehlerRegelpruefung>"
                                 "<Hinweis><FachlicheHinweisId>H7</FachlicheHinweisId></Hinweis>"
                                 "<FehlerRegelpruefung><FachlicheFehlerId>200</FachlicheFehlerId>"
                                 "</FehlerRegelpruefung>"
                                 "<Erfolg><Telenummer>ABC</Telenummer></Erfolg></TarqBearbeiteVorgang>";
    const Bearbeitungsergebnis ergebnis = readBearbeitungsergebnis(dokument);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 2u);
    // Entities arrive decoded: &#228; is U+00E4, which is the two bytes C3 A4 in UTF-8.
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "3000901", "2", "1", "3", "K", "R", "100", "a < b & \xC3\xA4"));
    // A missing child gives an empty field.
    EXPECT_EQ(ergebnis.getFehler(1), RegelpruefungsEintrag("", "", "", "", "", "", "", "200", ""));
    ASSERT_EQ(ergebnis.getAnzahlHinweise(), 1u);
    // A hint's FachlicheHinweisId lands in the same field that holds an error's FachlicheFehlerId,
    // since both kinds use one record type.
    EXPECT_EQ(ergebnis.getHinweis(0).fachlicheFehlerId, "H7");
    // The Erfolg element does contain a Telenummer, but reading skips it, so the value cannot be
    // recovered from a written document.
    EXPECT_EQ(ergebnis.getTelenummer(), "");
}

// An empty string is a valid input meaning no findings. It must not run into the parser error that
// other text without XML, such as "kein XML" below, raises.
TEST_F(ErgebnisDokument, EmptyDocumentGivesAnEmptyResult) {
    const Bearbeitungsergebnis ergebnis = readBearbeitungsergebnis("");
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(ergebnis.getAnzahlHinweise(), 0u);
}

// The name becomes the suffix of the generated test name, so it must be unique within the suite
// and consist of letters, digits and underscores.
struct UnlesbarFall {
    const char* name;
    std::string dokument;
    // The level-4 line begins with this text.
    std::string logAnfang;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const UnlesbarFall& fall, std::ostream* out) {
    *out << fall.name;
}

class UnlesbaresErgebnisDokument : public FakeHostTest, public ::testing::WithParamInterface<UnlesbarFall> {};

// Callers see one fixed message whatever the cause, and the detail goes to the log. Both halves
// are checked, the log by its last line.
TEST_P(UnlesbaresErgebnisDokument, RaisesXmlErrorAndLogs) {
    try {
        readBearbeitungsergebnis(GetParam().dokument);
        FAIL() << "no exception";
    } catch (const XmlError& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Einlesen des XML-Dokuments");
    }
    // Fatal on purpose: calling back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(log().zeilen.empty());
    EXPECT_EQ(log().zeilen.back().level, 4);
    // With start position 0, rfind can only match at the very beginning, so this is a prefix test.
    // The rest of the line may differ from case to case and is printed on failure.
    EXPECT_EQ(log().zeilen.back().text.rfind(GetParam().logAnfang, 0), 0u) << log().zeilen.back().text;
}

INSTANTIATE_TEST_SUITE_P(
    Dokumente, UnlesbaresErgebnisDokument,
    ::testing::Values(
        UnlesbarFall{"Malformed", "<TarqBearbeiteVorgang><Hinweis></TarqBearbeiteVorgang>",
                     "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        UnlesbarFall{"NotXmlAtAll", "kein XML", "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        // Entity declarations are refused: no expansion bombs.
        UnlesbarFall{
            "EntityExpansion",
            "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<TarqBearbeiteVorgang><Hinweis><Text>&b;</Text></Hinweis></TarqBearbeiteVorgang>",
            "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        // No external entity is opened.
        UnlesbarFall{"ExternalEntity",
                     "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                     "<TarqBearbeiteVorgang><Hinweis><Text>&x;</Text></Hinweis></TarqBearbeiteVorgang>",
                     "Fehler beim Einlesen des Ergebnis-XML-Dokuments"}),
    [](const ::testing::TestParamInfo<UnlesbarFall>& fall) { return std::string(fall.param.name); });

// The whole text is compared, which pins the layout: CRLF line ends, one tab per level, a
// self-closing Erfolg and no line break after the root's end tag.
TEST_F(ErgebnisDokument, WritesTheDeclarationAndAnEmptySuccessWithoutFindings) {
    const std::string dokument = writeBearbeitungsergebnis(ErgebnisAusgabe{}, Bearbeitungsergebnis());
    EXPECT_EQ(dokument,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TarqBearbeiteVorgang xmlns=\"http://tarq.local/TarqXML/1.0/TarqBearbeiteVorgang\">\r\n"
              "\t<Erfolg/>\r\n"
              "</TarqBearbeiteVorgang>");
}

// Empty fields are left out of the output, with one exception: an error without a ticket is
// written with "-" in its place. The hint below has no ticket either and gets no such element.
TEST_F(ErgebnisDokument, RecordsKeepTheirOrderAndOnlyErrorsNameAMissingTicket) {
    Bearbeitungsergebnis ergebnis;
    ergebnis.addFehler(RegelpruefungsEintrag("", "", "", "", "", "", "", "E1", "a<b"));
    ergebnis.addHinweis(RegelpruefungsEintrag("", "F", "", "", "", "", "", "H1", ""));
    ErgebnisAusgabe ausgabe;
    ausgabe.fehler = true;
    ausgabe.hinweise = true;
    const std::string dokument = writeBearbeitungsergebnis(ausgabe, ergebnis);
    EXPECT_NE(dokument.find("<FehlerRegelpruefung>\r\n\t\t<Nutzdatenticket>-</Nutzdatenticket>\r\n"
                            "\t\t<FachlicheFehlerId>E1</FachlicheFehlerId>\r\n\t\t<Text>a&lt;b</Text>\r\n"
                            "\t</FehlerRegelpruefung>"),
              std::string::npos)
        << dokument;
    EXPECT_NE(dokument.find("<Hinweis>\r\n\t\t<Feldidentifikator>F</Feldidentifikator>\r\n"
                            "\t\t<FachlicheHinweisId>H1</FachlicheHinweisId>\r\n\t</Hinweis>"),
              std::string::npos)
        << dokument;
    // Counts the bare word, so an opening, closing or self-closing tag would each be noticed.
    EXPECT_EQ(zaehle(dokument, "Erfolg"), 0u);

    // What is written reads back as the same records.
    const Bearbeitungsergebnis gelesen = readBearbeitungsergebnis(dokument);
    ASSERT_EQ(gelesen.getAnzahlFehler(), 1u);
    // The placeholder is not turned back into an empty ticket, so an error without one differs
    // from the original after a round trip. The hint comes back unchanged.
    EXPECT_EQ(gelesen.getFehler(0), RegelpruefungsEintrag("-", "", "", "", "", "", "", "E1", "a<b"));
    ASSERT_EQ(gelesen.getAnzahlHinweise(), 1u);
    EXPECT_EQ(gelesen.getHinweis(0), ergebnis.getHinweis(0));
}

TEST_F(ErgebnisDokument, SuccessCarriesTelenummerAndOrdnungsbegriffOnlyWhenAsked) {
    Bearbeitungsergebnis ergebnis;
    ergebnis.setTelenummer("7KX");
    ErgebnisAusgabe ausgabe;
    // The Telenummer is already set here, yet the element stays bare because the flag is off by
    // default.
    EXPECT_NE(writeBearbeitungsergebnis(ausgabe, ergebnis).find("<Erfolg/>"), std::string::npos);
    ausgabe.erfolgsangaben = true;
    // The closing tag follows the Telenummer directly, which shows that an Ordnungsbegriff that
    // was not set produces no element even with the flag on.
    EXPECT_NE(writeBearbeitungsergebnis(ausgabe, ergebnis)
                  .find("<Erfolg>\r\n\t\t<Telenummer>7KX</Telenummer>\r\n\t"
                        "</Erfolg>"),
              std::string::npos);
    ergebnis.setOrdnungsbegriff("9198MLLR457KX");
    EXPECT_NE(
        writeBearbeitungsergebnis(ausgabe, ergebnis)
            .find("<Telenummer>7KX</Telenummer>\r\n\t\t<Ordnungsbegriff>9198MLLR457KX</Ordnungsbegriff>"),
        std::string::npos);
}

// An einstellung without value leaves the host setting undefined, which is a different case from
// 0. The field geschrieben is the expected number of error elements, and erfolg tells whether an
// empty Erfolg replaces them.
struct GrenzFall {
    const char* name;
    std::optional<int> einstellung;
    bool fehlerGewuenscht;
    std::size_t geschrieben;
    bool erfolg;
};

void PrintTo(const GrenzFall& fall, std::ostream* out) {
    *out << fall.name;
}

class ErgebnisGrenzen : public FakeHostTest, public ::testing::WithParamInterface<GrenzFall> {};

// 25 error records, written under the tax case's flag and the host's limit.
TEST_P(ErgebnisGrenzen, WritesTheFirstRecordsUpToTheLimit) {
    const GrenzFall& fall = GetParam();
    if (fall.einstellung) {
        testhost::fakeHost().einstellungen.zahlen[plugin2::iface::EINSTELLUNG_MAX_FEHLER] = *fall.einstellung;
    }
    Bearbeitungsergebnis ergebnis;
    // There are more records than the default limit of 20, so a missing limit would show. Ids
    // start at 1, so the id of the last record written equals the number written.
    for (int i = 1; i <= 25; ++i) {
        ergebnis.addFehler(eintrag("T", "E" + std::to_string(i)));
    }
    testhost::FakeSteuerfall steuerfall;
    steuerfall.fehler = fall.fehlerGewuenscht;
    testhost::FakeHostContext context;
    const std::string dokument = writeBearbeitungsergebnis(&context, steuerfall, ergebnis);
    EXPECT_EQ(zaehle(dokument, "<FehlerRegelpruefung>"), fall.geschrieben);
    EXPECT_EQ(zaehle(dokument, "<Erfolg/>"), fall.erfolg ? 1u : 0u);
    // With nothing written there is no last record to look for. Otherwise a limit of 3 must give
    // E3 and not E4. The "<" behind the number keeps E2 from matching E20.
    if (fall.geschrieben > 0) {
        EXPECT_NE(dokument.find("<FachlicheFehlerId>E" + std::to_string(fall.geschrieben) + "<"),
                  std::string::npos);
        EXPECT_EQ(dokument.find("<FachlicheFehlerId>E" + std::to_string(fall.geschrieben + 1) + "<"),
                  std::string::npos);
    }
}

// Zero is a real limit and suppresses the records, whereas a negative value falls back to 20. Both
// zero and an unwanted error list end in an Erfolg element, although the result does hold errors.
INSTANTIATE_TEST_SUITE_P(Einstellungen, ErgebnisGrenzen,
                         ::testing::Values(GrenzFall{"NoSettingGivesTwenty", std::nullopt, true, 20, false},
                                           GrenzFall{"NegativeCountsAsTwenty", -5, true, 20, false},
                                           GrenzFall{"ThreeWritesThree", 3, true, 3, false},
                                           GrenzFall{"ZeroWritesSuccess", 0, true, 0, true},
                                           GrenzFall{"ErrorsNotWantedWritesSuccess", 3, false, 0, true}),
                         [](const ::testing::TestParamInfo<GrenzFall>& fall) {
                             return std::string(fall.param.name);
                         });

// Here the host offers no settings at all, unlike the case above where only the one value is
// missing. It uses 22 hints to show that the limit of 20 holds for hints as well.
TEST_F(ErgebnisDokument, HostWithoutSettingsUsesTheDefaults) {
    testhost::fakeHost().mitEinstellungen = false;
    Bearbeitungsergebnis ergebnis;
    for (int i = 0; i < 22; ++i) {
        ergebnis.addHinweis(eintrag("T", "H"));
    }
    testhost::FakeSteuerfall steuerfall;
    testhost::FakeHostContext context;
    EXPECT_EQ(zaehle(writeBearbeitungsergebnis(&context, steuerfall, ergebnis), "<Hinweis>"), 20u);
}

} // namespace
} // namespace tarq::qov2
