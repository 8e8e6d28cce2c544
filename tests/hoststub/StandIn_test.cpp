#include "hostiface/Regelcodes.h"
#include "hoststub/EinstellungsDatei.h"
#include "hoststub/StandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace tarq::hoststub;
namespace iface = tarq::plugin2::iface;

TEST(EinstellungsDateiTest, ReadsKeyValueLinesAndRefusesBrokenOnes) {
    // One text holds the accepted forms: a comment, a blank line, spaces around key and value, a
    // CRLF ending and an empty value. MaxFehler stands twice and the later line wins, so 4 is
    // expected, not 3.
    const auto werte = leseEinstellungsText("# Kommentar\n\n TestDatum = 20201231120000 \nMaxFehler=3\r\n"
                                            "Druckvorlage=<a b=\"c\"/>\nMaxFehler=4\nleer=\n");
    EXPECT_EQ(werte.at("TestDatum"), "20201231120000");
    EXPECT_EQ(werte.at("MaxFehler"), "4");
    // The value itself contains "=", so a line has to be split at its first "=" and the quotes
    // have to stay.
    EXPECT_EQ(werte.at("Druckvorlage"), "<a b=\"c\"/>");
    EXPECT_EQ(werte.at("leer"), "");
    // The first text has no "=" at all. The second has an empty key, and the good line before it
    // does not rescue the text.
    for (const char* kaputt : {"ohne Gleichheitszeichen\n", "a=1\n=2\n"}) {
        EXPECT_THROW(leseEinstellungsText(kaputt), EinstellungsFehler) << kaputt;
    }
    try {
        leseEinstellungsText("a=1\n\nkaputt\n");
        FAIL();
    } catch (const EinstellungsFehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("Zeile 3"), std::string::npos) << fehler.what();
    }
    EXPECT_THROW(leseEinstellungsDatei("/nonexistent/settings"), EinstellungsFehler);
}

TEST(EinstellungenTest, TypedGettersAnswerFoundOnlyForReadableValues) {
    Einstellungen e;
    e.setze("zahl", "-5");
    e.setze("text", "12a");
    e.setze("ja", "true");
    e.setze("null", "0");
    // Starts with a value that no setting holds, so the -5 below can only come from the getter.
    int zahl = 99;
    bool flag = false;
    std::string text;
    EXPECT_EQ(e.getInt("zahl", zahl), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_EQ(zahl, -5);
    // "12a" begins with digits but is no number as a whole, so it is refused rather than read as
    // 12.
    EXPECT_NE(e.getInt("text", zahl), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_NE(e.getInt("fehlt", zahl), iface::EINSTELLUNG_GEFUNDEN);
    // Neither the unreadable nor the missing setting may touch the caller's variable; it still
    // holds the -5 of the first read.
    EXPECT_EQ(zahl, -5);
    EXPECT_EQ(e.getBool("ja", flag), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_TRUE(flag);
    // The flag is true from the read before, so this shows that "0" is really written as false and
    // not just left alone.
    EXPECT_EQ(e.getBool("null", flag), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_FALSE(flag);
    EXPECT_NE(e.getBool("text", flag), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_EQ(e.getString("text", text), iface::EINSTELLUNG_GEFUNDEN);
    EXPECT_EQ(text, "12a");
}

TEST(FactoriesTest, TableAnswersByIdAndCanBeReplaced) {
    for (unsigned id : {1u, 3u, 4u, 6u, 7u, 8u}) {
        EXPECT_NE(iface::getFactoryFuncById(id), nullptr) << id;
    }
    EXPECT_EQ(iface::getFactoryFuncById(2), nullptr);
    // The logger factory hands out the address of the one standard logger, not a new object.
    EXPECT_EQ(iface::hostFactory<iface::FACTORY_HOSTLOGGER>()(), &standardLogger());
    // Setting null takes the entry out of the table. The standard entries must come back before
    // the test ends, or later users of the table in this process would find no logger.
    setzeFactory(iface::FACTORY_HOSTLOGGER, nullptr);
    EXPECT_EQ(iface::getFactoryFuncById(iface::FACTORY_HOSTLOGGER), nullptr);
    setzeStandardFactories();
    EXPECT_NE(iface::getFactoryFuncById(iface::FACTORY_HOSTLOGGER), nullptr);
}

TEST(FileSystemObjectTest, BackslashPathsReachTheFileAsSlashesAndCreateIsExclusive) {
    const std::string nativ = "/tmp/hoststub_test_" + std::to_string(::getpid()) + ".pdf";
    std::string modulPfad = nativ;
    // The module's form of the path: "/tmp/x.pdf" becomes "\tmp\x.pdf". The native form is kept to
    // look at the same file past the object under test.
    for (char& c : modulPfad) {
        if (c == '/') {
            c = '\\';
        }
    }
    auto datei = iface::hostFactory<iface::FACTORY_FILESYSTEMOBJECT>()(nullptr);
    datei->setPath(modulPfad);
    // The path comes back with its backslashes; the change to slashes must not show in getPath.
    EXPECT_EQ(datei->getPath(), modulPfad);
    EXPECT_FALSE(datei->access(iface::ACCESS_EXISTS));
    // A missing file does not count as writable, even though it could be created there.
    EXPECT_FALSE(datei->access(iface::ACCESS_WRITABLE));
    // The rest of the test needs the file, so a failure here ends it.
    ASSERT_TRUE(datei->create());
    EXPECT_TRUE(std::ifstream(nativ).good());
    EXPECT_FALSE(datei->create()) << "create must not open an existing file";
    EXPECT_TRUE(datei->access(iface::ACCESS_EXISTS));
    EXPECT_TRUE(datei->access(iface::ACCESS_WRITABLE));
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before readAll opens it.
    std::ofstream(nativ) << "inhalt";
    std::string inhalt;
    EXPECT_TRUE(datei->readAll(inhalt));
    EXPECT_EQ(inhalt, "inhalt");
    EXPECT_TRUE(datei->remove(0));
    EXPECT_FALSE(datei->access(iface::ACCESS_EXISTS));
    EXPECT_FALSE(datei->readAll(inhalt));
}

TEST(ProcessingRequestTest, ReadsAFileAndRefusesWhatIsNone) {
    const std::string pfad = "/tmp/hoststub_request_" + std::to_string(::getpid()) + ".xml";
    std::ofstream(pfad) << "<Vindel/>";
    // Only testfall is changed; the other answers checked below are the defaults, such as "USt"
    // and no print.
    SteuerfallDaten daten;
    daten.testfall = true;
    auto request = ProcessingRequest::ausDatei(pfad, daten);
    EXPECT_EQ(request->getXml(), "<Vindel/>");
    EXPECT_TRUE(request->getSteuerfall()->istTestfall());
    EXPECT_EQ(request->getSteuerfall()->getDatenart(), "USt");
    EXPECT_TRUE(request->getSteuerfall()->liefereFehler());
    EXPECT_TRUE(request->getSteuerfall()->liefereHinweise());
    EXPECT_FALSE(request->getSteuerfall()->istDruckGewuenscht());
    std::remove(pfad.c_str());
    EXPECT_THROW(ProcessingRequest::ausDatei(pfad), std::runtime_error);
    // A directory exists but is no request file, so existence alone must not be enough.
    EXPECT_THROW(ProcessingRequest::ausDatei("/tmp"), std::runtime_error);
}

TEST(StandardLoggerTest, WritesFromItsLevelOn) {
    const std::string pfad = "/tmp/hoststub_log_" + std::to_string(::getpid()) + ".txt";
    // A file left over under the same name must not mix with the text compared below.
    std::remove(pfad.c_str());
    StandardLogger logger;
    ASSERT_TRUE(logger.setDatei(pfad));
    // The level is the lowest one written: with 2, the line of level 1 is dropped while 2 and 4
    // pass. With 5, the line of level 4 is dropped as well.
    logger.setLevel(2);
    logger.log(1, "fein");
    logger.log(2, "Hinweis");
    logger.log(4, "Fehler");
    logger.setLevel(5);
    logger.log(4, "still");
    // The logger is still alive and has its file set, so its lines must reach the file without
    // waiting for its destruction.
    std::ifstream datei(pfad);
    std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "[2] Hinweis\n[4] Fehler\n");
    std::remove(pfad.c_str());
}

TEST(FehlertextLookupTest, KnowsTheHeaderCodes) {
    FehlertextLookup lookup;
    for (int code : {610001038, 610001048, 610001865, 610301106, 610301110}) {
        // The fallback text begins with "Fehler ", so its absence shows a text of the code's own.
        // This works only for codes whose text lacks that word followed by a space; "Interner
        // Fehler bei der Verarbeitung." would fail here.
        EXPECT_EQ(lookup.getFehlertext(code).find("Fehler "), std::string::npos) << code;
    }
    EXPECT_EQ(lookup.getFehlertext(42), "Fehler 42");
}

TEST(FehlertextLookupTest, AnswersTheResultCodeTextsByteForByte) {
    const struct {
        int code;
        const char* text;
    } texte[] = {
        {610001017, "Die Daten liegen nicht in der erwarteten Form vor."},
        {610001032, "Interner Fehler bei der Verarbeitung."},
        {610001038, "Im NutzdatenHeader ist ein ungültiger Empfänger angegeben."},
        {610001048, "Der SchluesselRueckuebermittlung wird nicht akzeptiert."},
        {610001865, "Ein Nutzdatenticket kommt mehrfach vor."},
        {610301106, "Das EingefuegtKennzeichen J oder P ist gesetzt."},
        {610301110, "Mehr als ein Nutzdatenblock gefunden."},
        {610501004, "Die PDF-Datei kann nicht erstellt oder geschrieben werden."},
    };
    FehlertextLookup lookup;
    // Whole strings are compared, so a changed umlaut encoding or full stop fails too.
    for (const auto& zeile : texte) {
        EXPECT_EQ(lookup.getFehlertext(zeile.code), zeile.text) << zeile.code;
    }
    EXPECT_EQ(lookup.getFehlertext(0), "Fehler 0");
    EXPECT_EQ(lookup.getFehlertext(610001002), "Fehler 610001002");
}

// A rule code whose row has a text is answered with it; one without a text as any unknown code.
TEST(FehlertextLookupTest, AnswersTheRuleCodesFromTheirTable) {
    FehlertextLookup lookup;
    // Walks the table itself, so a new row is covered without a change here. The text is
    // dereferenced, so a row without one needs an empty string, not a null pointer.
    for (const tarq::Regelcodezeile& zeile : tarq::REGELCODES) {
        const std::string erwartet =
            *zeile.text != '\0' ? zeile.text : "Fehler " + std::to_string(zeile.code);
        EXPECT_EQ(lookup.getFehlertext(zeile.code), erwartet) << zeile.name;
    }
    EXPECT_EQ(lookup.getFehlertext(10432), "Fehler 10432");
}
