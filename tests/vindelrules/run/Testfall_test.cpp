/*
 * Pins down the text of the test-case record that TestfallAusgabe writes, and when it is written.
 * Each test fills the fake data and settings, lets a TestfallAusgabe live in a block of its own,
 * and reports findings through the wrapper while it lives. Leaving the block writes the record to
 * the logger, so expectations on the debug line have to follow the block. The wrapper also hands
 * the findings on to the inner sink, which is checked separately.
 */
#include "ValidationCommandFakes.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/run/ErgebnisWrapper.h"
#include "vindelrules/run/TestfallAusgabe.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

class TestfallTest : public ::testing::Test {
protected:
    FakeMeta meta;
    FakeDaten daten;
    FakeErgebnis inner;
    // Holds a pointer to inner, so inner has to be declared before it.
    ErgebnisWrapper wrapper{&inner};
    FakeLogger logger;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    IdentifierMenge geaendert;
    const IdentifierMenge leer{};

    void SetUp() override {
        logger.debugAn = true;
        // A fixed date keeps the Modus element the same on every day; it appears there as
        // 01.01.2021.
        modus.aktuellesDatumFuerTest = boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1));
    }
    // The one debug line of the record.
    std::string debugZeile() const {
        std::string zeile;
        for (const auto& [level, text] : logger.zeilen)
            if (level == "debug") {
                // A second debug line would fail here. With no debug line at all the result is
                // empty, which the callers' comparisons catch.
                EXPECT_TRUE(zeile.empty());
                zeile = text;
            }
        return zeile;
    }
};

TEST_F(TestfallTest, AFullCheckIsRecordedWithItsFieldsAndFindings) {
    daten.mit("/USt2A/Allg/3005004", {1, 1}, "20000").mit("/A/B/C", {1, 4}, "x");
    // Inserted in reverse on purpose of the check: the record lists "Erste" before "Zweite", so
    // the order is by name and not by insertion.
    bedingungen["Zweite"] = nullptr;
    bedingungen["Erste"] = nullptr;
    {
        TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &logger, &meta, true);
        const RtExternalIdentifier feld("/USt2A/Allg/3005004", {1, 1}, -2);
        // Category 1 comes out as WERT_FEHLER, and the 0 of the hint below as AUSLASSUNGS_FEHLER.
        // Three path segments with two indices leave the middle one empty:
        // USt2A[1]/Allg[]/3005004[1].
        wrapper.addFehler("/USt2A/Allg/USt_30070", "30070", feld, "Text", 1, leer, leer, leer);
        wrapper.addHinweis("/USt2A/Allg/USt_30105", "30105", feld, "Hinweis", 0, leer, leer, leer);
    }
    EXPECT_EQ(inner.befunde.size(), 2u);
    EXPECT_EQ(
        debugZeile(),
        "Validierungsergebnis (VindelErklaerung_USt_2020 2.2): "
        "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"\" methodName=\"checkAll\">"
        "<ApplBed appl=\"Erste\"/><ApplBed appl=\"Zweite\"/>"
        "<Modus pruefungsart=\"gesamtPruefung\" regelart=\"ALLE\" aktuellesDatumFuerTest=\"01.01.2021\"/>"
        "<Daten><Feld name=\"/[]/USt2A[1]/Allg[]/3005004[1]\"/><Feld name=\"/[]/A[1]/B[]/C[4]\"/></Daten>"
        "<Ergebnis>"
        "<Fehler name=\"/[]/USt2A[1]/Allg[]/3005004[1]\" meldungsart=\"Fehler\" id=\"30070\" "
        "regel=\"/USt2A/Allg/USt_30070\" kategory=\"WERT_FEHLER\" fehlerText=\"Text\"/>"
        "<Fehler name=\"/[]/USt2A[1]/Allg[]/3005004[1]\" meldungsart=\"Hinweis\" id=\"30105\" "
        "regel=\"/USt2A/Allg/USt_30105\" kategory=\"AUSLASSUNGS_FEHLER\" fehlerText=\"Hinweis\"/>"
        "</Ergebnis></Testfall>");
}

TEST_F(TestfallTest, APartialCheckListsTheChangedFieldsAndThePresentationSettings) {
    const RtExternalIdentifier feld("/A/B/C", {1, 2, 3}, 5);
    // The set stores only the address, so feld must outlive the TestfallAusgabe below.
    geaendert.insert(&feld);
    modus.darstellung.setze("DezimalTrenner", "", ",");
    // The same key for one field: written once, and warned about.
    modus.darstellung.setze("DezimalTrenner", "3001401", ".");
    { TestfallAusgabe ausgabe(&wrapper, &daten, geaendert, bedingungen, &modus, &logger, &meta, false); }
    // The search string spans several elements and so fixes their order too: changed fields, then
    // presentation settings, then Modus.
    const std::string zeile = debugZeile();
    EXPECT_NE(zeile.find("methodName=\"check\"><Feld name=\"/[5]/A[1]/B[2]/C[3]\"/>"
                         "<DarstellungsInfo DezimalTrenner=\",\" /><Modus "),
              std::string::npos)
        << zeile;
    EXPECT_TRUE(logger.hat("warn",
                           "Die DarstellungsInformation 'DezimalTrenner' wurde fuer das Feld '3001401' "
                           "definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur "
                           "ein Feld definiert ist."));
}

TEST_F(TestfallTest, EveryAttributeValueIsEscapedWhateverTheInput) {
    // Names of unknown fields come from outside.
    daten.mit("/x\"/><evil a='1'>&", {1}, "v").mit("bad\x01\xFF\n", {1}, "v");
    {
        TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &logger, &meta, true);
        const RtExternalIdentifier feld("/A", {1}, -2);
        wrapper.addFehler("R&\"", "i<d>", feld, "a \"b\" & 'c' <d>", 1, leer, leer, leer);
    }
    const std::string zeile = debugZeile();
    EXPECT_NE(zeile.find("<Feld name=\"/[]/x&quot;[1]/&gt;&lt;evil a=&apos;1&apos;&gt;&amp;[]\"/>"),
              std::string::npos)
        << zeile;
    // The bytes 0x01 and 0xFF each become "?", while the line feed survives as a character
    // reference, since a raw one in an attribute would be read back as a space.
    EXPECT_NE(zeile.find("<Feld name=\"/[]/bad??&#10;[1]\"/>"), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("id=\"i&lt;d&gt;\" regel=\"R&amp;&quot;\""), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("fehlerText=\"a &quot;b&quot; &amp; &apos;c&apos; &lt;d&gt;\""), std::string::npos);
}

TEST_F(TestfallTest, NothingIsWrittenWithDebugOutputOff) {
    {
        TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &logger, &meta, true);
        wrapper.addFehler("r", "i", RtExternalIdentifier("/A", {1}, -2), "t", 1, leer, leer, leer);
        // Output is still on when the object is built and the finding arrives. Switching it off
        // before the block ends shows that the setting at the end decides, and that the finding
        // reaches the inner sink regardless.
        logger.debugAn = false;
    }
    EXPECT_TRUE(logger.zeilen.empty());
    EXPECT_EQ(inner.befunde.size(), 1u);
}

TEST_F(TestfallTest, ARunThatThrowsStillLeavesItsRecord) {
    // Stack unwinding destroys the TestfallAusgabe, which writes the record with the finding added
    // before the throw.
    EXPECT_THROW(
        {
            TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &logger, &meta, true);
            wrapper.addFehler("r", "vorher", RtExternalIdentifier("/A", {1}, -2), "t", 1, leer, leer, leer);
            throw std::runtime_error("Lauf bricht ab");
        },
        std::runtime_error);
    EXPECT_NE(debugZeile().find("id=\"vorher\""), std::string::npos);
}

// A data set whose iterator cannot be created, and a logger whose every write throws.
class KaputteDaten : public FakeDaten {
public:
    IDatenIterator* createIterator() const override { throw std::runtime_error("kaputt"); }
};
class WerfenderLogger : public FakeLogger {
public:
    void debug(const std::string&) override { throw std::runtime_error("log"); }
};

// Covers two failures inside the destructor: data that cannot be iterated, which leaves a
// substitute debug line, and a logger that throws on writing.
TEST_F(TestfallTest, TheDestructorNeverThrows) {
    KaputteDaten kaputt;
    { TestfallAusgabe ausgabe(&wrapper, &kaputt, leer, bedingungen, &modus, &logger, &meta, true); }
    EXPECT_EQ(debugZeile(), "Validierungsergebnis (VindelErklaerung_USt_2020 2.2): Beim Erstellen der "
                            "Debug-Ausgabe fliegt folgende Exception: ");
    WerfenderLogger werfend;
    werfend.debugAn = true;
    // Destructors are noexcept unless declared otherwise, so an exception leaving one would end
    // the whole test program through std::terminate and not merely fail this expectation.
    EXPECT_NO_THROW(
        { TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &werfend, &meta, true); });
}

TEST(TestfallPfadText, WritesTheUsbAndOneIndexPerSegment) {
    struct Fall {
        const char* name;
        std::vector<int> indices;
        int usb;
        const char* erwartet;
    };
    // The first index goes to the first segment and the last to the last one, so {1, 4} on /A/B/C
    // skips B, while a lone {1} stays at A. Indices beyond the segments follow as bare entries:
    // {1, 2, 3, 4} on /A/B ends in /[3]/[4].
    const Fall faelle[] = {
        {"/A/B/C", {1, 2, 3}, -2, "/[]/A[1]/B[2]/C[3]"},
        {"/A/B/C", {1, 4}, -2, "/[]/A[1]/B[]/C[4]"},
        {"/A/B/C", {1}, 3, "/[3]/A[1]/B[]/C[]"},
        {"/A/B", {1, 2, 3, 4}, -2, "/[]/A[1]/B[2]/[3]/[4]"},
        {"", {1, 2}, 3, "/[3]/[1]/[2]"},
        // A name without leading "/" keeps its first segment.
        {"3002201", {1, 1}, -2, "/[]/3002201[1]/[1]"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(testfallPfadText(fall.name, fall.indices, fall.usb), fall.erwartet) << fall.name;
}

} // namespace
} // namespace vindelrules_39_0
