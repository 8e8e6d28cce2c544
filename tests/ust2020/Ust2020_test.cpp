// The command-line host as a user runs it: exit status and the lines on stderr.

#include "ust2020/Aufruf.h"
#include "ust2020/Zusammenfassung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarq::ust2020;

namespace {

// Result of one program run; status is -1 if the process did not exit normally, which matches no
// expected status.
struct Lauf {
    int status;
    std::string ausgabe;
    std::string fehler;
};

// Runs the program through the shell, reading stdout from a pipe and stderr from a file, so the
// two can be compared separately. argumente is pasted in unquoted, so the shell splits it at
// blanks. The process id in the file name keeps test processes running side by side apart, but
// calls within one process must follow one another.
Lauf starte(const std::string& argumente) {
    const std::string fehlerDatei = "/tmp/ust2020_test_" + std::to_string(::getpid()) + ".err";
    const std::string befehl = std::string(TARQ_UST2020_PROGRAM) + " " + argumente + " 2>" + fehlerDatei;
    Lauf lauf{-1, "", ""};
    FILE* rohr = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    std::size_t n = 0;
    // Reads up to the end of the stream before pclose waits for the process; a program with more
    // output than the pipe holds would otherwise block.
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) {
        lauf.ausgabe.append(puffer, n);
    }
    const int roh = ::pclose(rohr);
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    std::ifstream datei(fehlerDatei);
    lauf.fehler.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    std::remove(fehlerDatei.c_str());
    return lauf;
}

// Counts line ends, not lines: "a\nb" gives 1, so a message counts as one line only with its final
// newline.
std::size_t zeilen(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) {
        n += c == '\n' ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(Ust2020Test, HelpListsTheOptionsAndSucceeds) {
    const Lauf lauf = starte("--help");
    EXPECT_EQ(lauf.status, 0);
    for (const char* option :
         {"--rules", "--test-date", "--settings", "--log-level", "--xml", "--module", "--pdf"}) {
        EXPECT_NE(lauf.ausgabe.find(option), std::string::npos) << option;
    }
}

TEST(Ust2020Test, UsageFaultsGiveOneLineAndStatusTwo) {
    // Each case is a usage fault or names a path that does not exist. The last two pair the
    // existing sample with a missing module or settings file, so the fault cannot come from the
    // declaration.
    const char* faelle[] = {"check /nonexistent/declaration.xml",
                            "--bogus check x.xml",
                            "check",
                            "nds /nonexistent/declaration.xml",
                            "nds",
                            "info extra",
                            "select-lists 3000601 3000901",
                            "schema a.xsd b.xsd",
                            "-o out.xml check x.xml",
                            "--force nds x.xml",
                            "--log-level 9 check x.xml",
                            "--rules some check x.xml",
                            "--settings",
                            "--module /nonexistent/module.so check " TARQ_SAMPLE,
                            "--settings /nonexistent/settings check " TARQ_SAMPLE};
    for (const char* fall : faelle) {
        const Lauf lauf = starte(fall);
        EXPECT_EQ(lauf.status, 2) << fall;
        EXPECT_EQ(zeilen(lauf.fehler), 1u) << fall << ": " << lauf.fehler;
        // rfind with position 0 can match only at the start, so this tests for a prefix without
        // searching the rest.
        EXPECT_EQ(lauf.fehler.rfind("ust2020: ", 0), 0u) << fall << ": " << lauf.fehler;
    }
}

TEST(Ust2020Test, CheckOfTheSampleReportsItsOneRuleErrorAndExitsWithOne) {
    const Lauf lauf = starte("--log-level 5 check " TARQ_SAMPLE);
    // The sample is consistent but for one total: its only finding is that of rule 30095.
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_NE(lauf.ausgabe.find(" 30095] "), std::string::npos) << lauf.ausgabe;
    // The expected last line has 23 characters: 13 for "result code: ", 9 digits and the newline.
    // With shorter text the subtraction below would wrap around and substr would throw, so this
    // check has to be fatal.
    ASSERT_GE(lauf.fehler.size(), 23u) << lauf.fehler;
    EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - 23), "result code: 610001002\n") << lauf.fehler;
}

// The PDF is checked with qpdf and pdftotext, as a user would open it.
TEST(Ust2020Test, PrintOfTheSampleWritesAValidPdf) {
    const std::string pdf = "/tmp/ust2020_test_" + std::to_string(::getpid()) + ".pdf";
    const Lauf lauf = starte("--log-level 5 print " TARQ_SAMPLE " -o " + pdf);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("ust2020: PDF written to " + pdf + "\n"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - 15), "result code: 0\n") << lauf.fehler;
    // The shell returns the exit status of qpdf, so the result is 0 only if the tool is installed
    // and finds nothing to report.
    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null 2>&1").c_str()), 0);
    // The lone dash sends the text to stdout, and the UTF-8 option makes the umlaut comparable
    // with the literal below.
    FILE* rohr = ::popen(("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null").c_str(), "r");
    std::string text;
    char puffer[4096];
    for (std::size_t n = 0; rohr != nullptr && (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
        text.append(puffer, n);
    }
    if (rohr != nullptr) {
        ::pclose(rohr);
    }
    EXPECT_NE(text.find("Umsatzsteuererklärung 2020"), std::string::npos) << text;
    std::remove(pdf.c_str());
}

TEST(AufrufTest, PrintTakesItsFileNameFromTheDeclarationUnlessGiven) {
    // Only the extension is exchanged and the folder stays: dir/a.xml gives dir/a.pdf.
    const Aufruf standard = leseAufruf({"print", "dir/a.xml"});
    EXPECT_EQ(standard.befehl, "print");
    EXPECT_TRUE(standard.steuerfall.druckGewuenscht);
    EXPECT_EQ(standard.steuerfall.pdfDateiname, "dir/a.pdf");
    // A name given with -o is taken as it stands; the %t in it is not expanded at this stage.
    EXPECT_EQ(leseAufruf({"print", "a.xml", "-o", "out/%t.pdf"}).steuerfall.pdfDateiname, "out/%t.pdf");
    EXPECT_THROW(leseAufruf({"print", "a.xml", "-o"}), AufrufFehler);
}

TEST(AufrufTest, DefaultsAndOptionsFillTheTaxCase) {
    const Aufruf standard = leseAufruf({"check", "a.xml"});
    EXPECT_EQ(standard.datei, "a.xml");
    EXPECT_EQ(standard.steuerfall.datenart, "USt");
    EXPECT_TRUE(standard.steuerfall.fehlerGewuenscht);
    EXPECT_TRUE(standard.steuerfall.hinweiseGewuenscht);
    EXPECT_FALSE(standard.steuerfall.authentifiziert);
    EXPECT_FALSE(standard.steuerfall.testfall);
    EXPECT_FALSE(standard.steuerfall.druckGewuenscht);

    // Mixes both spellings of an option value, with "=" and as the next argument, and puts options
    // before the command, between command and file, and after the file. Position must not matter.
    const Aufruf a = leseAufruf({"--rules=hints", "--procedure", "UStDueEOP", "--test-case", "--test-date",
                                 "20201231120000", "check", "--pdf", "out\\%t.pdf", "a.xml", "--xml"});
    EXPECT_FALSE(a.steuerfall.fehlerGewuenscht);
    EXPECT_TRUE(a.steuerfall.hinweiseGewuenscht);
    EXPECT_EQ(a.steuerfall.datenart, "UStDueEOP");
    EXPECT_TRUE(a.steuerfall.testfall);
    EXPECT_TRUE(a.testDatumGesetzt);
    EXPECT_EQ(a.testDatum, "20201231120000");
    // The command is check, so it is the --pdf option alone that asks for the print here.
    EXPECT_TRUE(a.steuerfall.druckGewuenscht);
    EXPECT_EQ(a.steuerfall.pdfDateiname, "out\\%t.pdf");
    EXPECT_TRUE(a.xml);
    // --xml is a switch: a value attached to it is refused, not ignored.
    EXPECT_THROW(leseAufruf({"--xml=1", "check", "a.xml"}), AufrufFehler);
    EXPECT_THROW(leseAufruf({"check", "a.xml", "b.xml"}), AufrufFehler);
}

TEST(ZusammenfassungTest, ExitStatusFollowsTheResultCode) {
    // Pairs of result code and exit status. 610001002 is the code of the sample check above,
    // 610301006 that of the unreadable declaration further down. Note that 610001003 counts as
    // success although it is not 0.
    const std::pair<int, int> faelle[] = {
        {0, 0}, {610001003, 0}, {610001002, 1}, {610001032, 2}, {610301006, 2}};
    for (const auto& [code, status] : faelle) {
        EXPECT_EQ(exitStatus(code), status) << code;
    }
}

namespace {

// A fresh folder for the files of one test, removed with its content.
class Ordner {
public:
    Ordner() {
        // A writable array, because mkdtemp puts the generated name into it.
        char muster[] = "/tmp/ust2020_test_XXXXXX";
        pfad = ::mkdtemp(muster);
    }
    ~Ordner() { std::filesystem::remove_all(pfad); }
    std::string datei(const std::string& name) const { return pfad + "/" + name; }
    // Counts direct entries of whatever kind, so a forgotten temporary file shows up as one too
    // many.
    std::size_t anzahl() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(pfad), {}));
    }
    std::string pfad;
};

// Binary mode keeps CR LF as written. A file that cannot be opened gives an empty string and no
// error.
std::string inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The temporary stream is closed at the end of the statement, so a
// program started next sees all the bytes.
void schreibe(const std::string& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
}

// The size comparison comes first because the subtraction would wrap around for a text shorter
// than the ending.
bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

} // namespace

TEST(Ust2020NdsTest, WritesTheSampleAsNdsAndTheNdsAgainAsTheSameBytes) {
    const Lauf eds = starte("--log-level 5 nds " TARQ_SAMPLE);
    ASSERT_EQ(eds.status, 0) << eds.fehler;
    EXPECT_TRUE(endetMit(eds.fehler, "\nresult code: 0\n")) << eds.fehler;
    EXPECT_EQ(eds.ausgabe.rfind("<Nutzdatenblock>\r\n\t<NutzdatenHeader version=", 0), 0u) << eds.ausgabe;
    EXPECT_NE(eds.ausgabe.find("<Jahressteuererklaerung version=\"2\">"), std::string::npos);

    const Ordner ordner;
    schreibe(ordner.datei("a.nds"), eds.ausgabe);
    // The output of the first run becomes the input of the second, so a converted file must pass
    // through a further conversion unchanged, byte for byte.
    const Lauf nds = starte("--log-level 5 nds " + ordner.datei("a.nds"));
    EXPECT_EQ(nds.status, 0) << nds.fehler;
    EXPECT_EQ(nds.ausgabe, eds.ausgabe);
}

TEST(Ust2020NdsTest, AnOutputFileIsCreatedAndReplacedOnlyWithForce) {
    const Ordner ordner;
    const std::string aus = ordner.datei("out.nds");
    const Lauf neu = starte("--log-level 5 nds " TARQ_SAMPLE " -o " + aus);
    ASSERT_EQ(neu.status, 0) << neu.fehler;
    // With -o the content goes to the file alone and stdout stays empty.
    EXPECT_EQ(neu.ausgabe, "");
    const std::string geschrieben = inhalt(aus);
    EXPECT_EQ(geschrieben.rfind("<Nutzdatenblock>", 0), 0u);

    // The known short text makes it visible whether a later run touched the file.
    schreibe(aus, "alt");
    const Lauf verweigert = starte("--log-level 5 nds " TARQ_SAMPLE " -o " + aus);
    EXPECT_EQ(verweigert.status, 2);
    // An exact comparison: even at log level 5 no "result code" line follows, unlike in the runs
    // that process the declaration.
    EXPECT_EQ(verweigert.fehler,
              "ust2020: " + aus + " exists already and is not overwritten (--force replaces it)\n");
    EXPECT_EQ(inhalt(aus), "alt");

    const Lauf ersetzt = starte("--log-level 5 nds " TARQ_SAMPLE " -o " + aus + " --force");
    EXPECT_EQ(ersetzt.status, 0) << ersetzt.fehler;
    // The forced run must give the same bytes as the first one, with nothing left of "alt".
    EXPECT_EQ(inhalt(aus), geschrieben);
    // The temporary file has become the output.
    EXPECT_EQ(ordner.anzahl(), 1u);
}

// --force keeps the mode of the file it replaces, and a symbolic link as OUT is refused with or
// without --force, before any work, leaving the link and the file it points to as they were.
TEST(Ust2020NdsTest, ForceKeepsTheModeAndASymbolicLinkIsRefused) {
    const Ordner ordner;
    const std::string aus = ordner.datei("out.nds");
    schreibe(aus, "alt");
    // 0600 is narrower than what a newly created file gets under a usual umask such as 022, so a
    // lost mode would be noticed.
    ASSERT_EQ(::chmod(aus.c_str(), 0600), 0);
    const Lauf ersetzt = starte("--log-level 5 nds " TARQ_SAMPLE " -o " + aus + " --force");
    ASSERT_EQ(ersetzt.status, 0) << ersetzt.fehler;
    struct stat angaben {};
    ASSERT_EQ(::lstat(aus.c_str(), &angaben), 0);
    EXPECT_EQ(angaben.st_mode & 07777, 0600u);
    EXPECT_EQ(inhalt(aus).rfind("<Nutzdatenblock>", 0), 0u);

    const std::string link = ordner.datei("link.nds");
    ASSERT_EQ(::symlink(aus.c_str(), link.c_str()), 0);
    const std::string vorher = inhalt(aus);
    // The text is appended directly to the path, hence the leading blank before --force.
    for (const char* ersetzen : {"", " --force"}) {
        const Lauf lauf = starte("--log-level 5 nds " TARQ_SAMPLE " -o " + link + ersetzen);
        EXPECT_EQ(lauf.status, 2) << ersetzen;
        EXPECT_EQ(lauf.fehler,
                  "ust2020: " + link +
                      " is a symbolic link, which is neither followed nor replaced (name the file itself)\n");
        // lstat looks at the link itself; stat would follow it and report the regular file behind
        // it.
        ASSERT_EQ(::lstat(link.c_str(), &angaben), 0);
        EXPECT_TRUE(S_ISLNK(angaben.st_mode)) << ersetzen;
        EXPECT_EQ(inhalt(aus), vorher) << ersetzen;
        // The output file and the link; a third entry would be a temporary file.
        EXPECT_EQ(ordner.anzahl(), 2u) << ersetzen;
    }
}

TEST(Ust2020NdsTest, AnUnreadableDeclarationLeavesNoOutputFile) {
    const Ordner ordner;
    // Neither element is closed, so the input is not well-formed XML.
    schreibe(ordner.datei("kaputt.xml"), "<Nutzdatenblock><NutzdatenHeader>");
    for (const char* ersetzen : {"", " --force"}) {
        const Lauf lauf = starte("--log-level 5 nds " + ordner.datei("kaputt.xml") + " -o " +
                                 ordner.datei("out.nds") + ersetzen);
        EXPECT_EQ(lauf.status, 2) << ersetzen;
        EXPECT_TRUE(endetMit(lauf.fehler, "\nresult code: 610301006\n")) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, "");
        // Only kaputt.xml may remain: neither out.nds nor a temporary file, whether or not
        // replacing was allowed.
        EXPECT_EQ(ordner.anzahl(), 1u) << ersetzen;
    }
}

TEST(Ust2020DienstTest, InfoShowsTheRegistrationAndTheProcessingInformation) {
    const Lauf lauf = starte("info");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Each entry is looked up on its own, so the order of the lines and further output between
    // them do not matter. On failure the missing entry is printed before the whole output.
    for (const char* zeile :
         {"plug-in: USt_2020\n", "product version: 33, 2, 2, 0\n",
          "  7 tarq_plugin_get_schema_resolver_service_ust\n",
          "  Druckvorlage-Information: 2020_50.xml*2.2\n", "  verfahren: VindelErklaerung\n",
          "  allowFirstPagePrinting: false\n", "  allowTransportSchluessel: false\n"}) {
        EXPECT_NE(lauf.ausgabe.find(zeile), std::string::npos) << zeile << lauf.ausgabe;
    }
}

TEST(Ust2020DienstTest, SelectListsOfThisModuleAreNoneWithStatusOne) {
    // With and without a list number the answer is the same: nothing on stdout, and status 1
    // instead of the 2 of a usage fault.
    for (const char* argumente : {"select-lists", "select-lists 3000601"}) {
        const Lauf lauf = starte(std::string("--log-level 5 ") + argumente);
        EXPECT_EQ(lauf.status, 1) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_TRUE(endetMit(lauf.fehler, "\nresult code: 610001008\n")) << lauf.fehler;
    }
}

TEST(Ust2020DienstTest, SchemaListsTheSchemasAndGivesOneInflated) {
    const Lauf liste = starte("schema");
    EXPECT_EQ(liste.status, 0) << liste.fehler;
    EXPECT_NE(liste.ausgabe.find("schema id: 000002\n"), std::string::npos) << liste.ausgabe;
    EXPECT_NE(liste.ausgabe.find("schema location: none"), std::string::npos) << liste.ausgabe;
    // The schema file in the source folder is the reference: its size must equal the unpacked size
    // shown in the list.
    const std::string eds = inhalt(TARQ_SCHEMA_DIR "/eds_000002_11.xsd");
    EXPECT_NE(liste.ausgabe.find("  eds_000002_11.xsd: " + std::to_string(eds.size()) + " bytes, "),
              std::string::npos)
        << liste.ausgabe;

    const Ordner ordner;
    // The settings file changes the answer: without it the schema location is "none", with
    // SchemaVersion=11 it names the external schema.
    schreibe(ordner.datei("einstellungen"), "SchemaVersion=11\n");
    const Lauf elf = starte("--settings " + ordner.datei("einstellungen") + " schema");
    EXPECT_NE(elf.ausgabe.find("schema location: ./vindel11_eds_000002_extern.xsd\n"), std::string::npos)
        << elf.ausgabe;

    for (const char* name : {"eds_000002_11.xsd", "vindel11_eds_000002_extern.xsd"}) {
        const Lauf schema = starte(std::string("schema ") + name);
        EXPECT_EQ(schema.status, 0) << schema.fehler;
        // Compares the whole content, so a lost line end or a converted character would fail as
        // well.
        EXPECT_EQ(schema.ausgabe, inhalt(std::string(TARQ_SCHEMA_DIR "/") + name)) << name;
    }
    // Differs from an existing name only in the capital E, so names are matched with regard to
    // case.
    const Lauf fehlt = starte("schema Eds_000002_11.xsd");
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_EQ(fehlt.fehler, "ust2020: the module carries no schema Eds_000002_11.xsd\n");
    EXPECT_EQ(fehlt.ausgabe, "");
}
