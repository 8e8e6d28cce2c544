// The command-line host as a user runs it: exit status and the lines on stderr.

#include "ust2020/Aufruf.h"
#include "ust2020/Zusammenfassung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarq::ust2020;

namespace {

struct Lauf {
    int status;
    std::string ausgabe;
    std::string fehler;
};

Lauf starte(const std::string& argumente) {
    const std::string fehlerDatei = "/tmp/ust2020_test_" + std::to_string(::getpid()) + ".err";
    const std::string befehl = std::string(TARQ_UST2020_PROGRAM) + " " + argumente + " 2>" + fehlerDatei;
    Lauf lauf{-1, "", ""};
    FILE* rohr = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    std::size_t n = 0;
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
    const char* faelle[] = {"check /nonexistent/declaration.xml",
                            "--bogus check x.xml",
                            "check",
                            "nds x.xml",
                            "--log-level 9 check x.xml",
                            "--rules some check x.xml",
                            "--settings",
                            "--module /nonexistent/module.so check " TARQ_SAMPLE,
                            "--settings /nonexistent/settings check " TARQ_SAMPLE};
    for (const char* fall : faelle) {
        const Lauf lauf = starte(fall);
        EXPECT_EQ(lauf.status, 2) << fall;
        EXPECT_EQ(zeilen(lauf.fehler), 1u) << fall << ": " << lauf.fehler;
        EXPECT_EQ(lauf.fehler.rfind("ust2020: ", 0), 0u) << fall << ": " << lauf.fehler;
    }
}

TEST(Ust2020Test, CheckOfTheSampleEndsWithTheModulesResultCode) {
    const Lauf lauf = starte("--log-level 5 check " TARQ_SAMPLE);
    // The sample passes the header checks (the rule set does not run yet).
    EXPECT_EQ(lauf.ausgabe, "errors: 0\nhints: 0\n");
    EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - 15), "result code: 0\n") << lauf.fehler;
    EXPECT_EQ(lauf.status, 0);
}

// The PDF is checked with qpdf and pdftotext, as a user would open it.
TEST(Ust2020Test, PrintOfTheSampleWritesAValidPdf) {
    const std::string pdf = "/tmp/ust2020_test_" + std::to_string(::getpid()) + ".pdf";
    const Lauf lauf = starte("--log-level 5 print " TARQ_SAMPLE " -o " + pdf);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("ust2020: PDF written to " + pdf + "\n"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - 15), "result code: 0\n") << lauf.fehler;
    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null 2>&1").c_str()), 0);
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
    const Aufruf standard = leseAufruf({"print", "dir/a.xml"});
    EXPECT_EQ(standard.befehl, "print");
    EXPECT_TRUE(standard.steuerfall.druckGewuenscht);
    EXPECT_EQ(standard.steuerfall.pdfDateiname, "dir/a.pdf");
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

    const Aufruf a = leseAufruf({"--rules=hints", "--procedure", "UStDueEOP", "--test-case", "--test-date",
                                 "20201231120000", "check", "--pdf", "out\\%t.pdf", "a.xml", "--xml"});
    EXPECT_FALSE(a.steuerfall.fehlerGewuenscht);
    EXPECT_TRUE(a.steuerfall.hinweiseGewuenscht);
    EXPECT_EQ(a.steuerfall.datenart, "UStDueEOP");
    EXPECT_TRUE(a.steuerfall.testfall);
    EXPECT_TRUE(a.testDatumGesetzt);
    EXPECT_EQ(a.testDatum, "20201231120000");
    EXPECT_TRUE(a.steuerfall.druckGewuenscht);
    EXPECT_EQ(a.steuerfall.pdfDateiname, "out\\%t.pdf");
    EXPECT_TRUE(a.xml);
    EXPECT_THROW(leseAufruf({"--xml=1", "check", "a.xml"}), AufrufFehler);
    EXPECT_THROW(leseAufruf({"check", "a.xml", "b.xml"}), AufrufFehler);
}

TEST(ZusammenfassungTest, ExitStatusFollowsTheResultCode) {
    const std::pair<int, int> faelle[] = {
        {0, 0}, {610001003, 0}, {610001002, 1}, {610001032, 2}, {610301006, 2}};
    for (const auto& [code, status] : faelle) {
        EXPECT_EQ(exitStatus(code), status) << code;
    }
}
