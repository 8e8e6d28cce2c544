// The whole print as a user runs it: `ust2020 print` on the fully filled sample declaration and on
// variants of it, the PDF checked with qpdf, pdfinfo and pdftotext.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "hostprint/TemplateReader.h"

namespace {

using tarq::print2::TemplateNode;

struct Lauf {
    int status = -1;
    std::string ausgabe; // stdout and stderr
};

Lauf starte(const std::string& befehl) {
    Lauf lauf;
    FILE* rohr = ::popen((befehl + " 2>&1").c_str(), "r");
    if (rohr == nullptr) {
        return lauf;
    }
    char puffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) {
        lauf.ausgabe.append(puffer, n);
    }
    const int roh = ::pclose(rohr);
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    return lauf;
}

std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// All white space runs as one blank, so that wrapped captions compare with their one-line text.
std::string einfach(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string xmlText(std::string text) {
    for (const auto& [von, nach] : std::map<std::string, std::string>{
             {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        std::string::size_type pos = 0;
        while ((pos = text.find(von, pos)) != std::string::npos) {
            text.replace(pos, von.size(), nach);
            pos += nach.size();
        }
    }
    return text;
}

// An amount as the print shows it: decimal comma, a dot between every three digits of the
// integer part.
std::string betrag(std::string wert) {
    for (char& c : wert) {
        c = c == '.' ? ',' : c;
    }
    const std::string::size_type komma = wert.find(',');
    std::string ganz = wert.substr(0, komma);
    const std::string rest = komma == std::string::npos ? "" : wert.substr(komma);
    const bool negativ = !ganz.empty() && ganz[0] == '-';
    if (negativ) {
        ganz.erase(0, 1);
    }
    for (std::size_t i = ganz.size(); i > 3; i -= 3) {
        ganz.insert(i - 3, ".");
    }
    return (negativ ? "-" : "") + ganz + rest;
}

class DruckEndeZuEnde : public ::testing::Test {
protected:
    std::filesystem::path ordner;

    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "druck_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override {
        std::error_code ignoriert;
        std::filesystem::remove_all(ordner, ignoriert);
    }

    // The sample with one replacement in its text, written into the test folder.
    std::string variante(const std::string& von, const std::string& nach) const {
        std::string text = lies(TARQ_SAMPLE_VOLL);
        const auto pos = text.find(von);
        EXPECT_NE(pos, std::string::npos) << von;
        if (pos != std::string::npos) {
            text.replace(pos, von.size(), nach);
        }
        const std::string pfad = (ordner / "erklaerung.xml").string();
        std::ofstream(pfad, std::ios::binary) << text;
        return pfad;
    }

    Lauf drucke(const std::string& erklaerung, const std::string& pdf) const {
        return starte(std::string(TARQ_UST2020_PROGRAM) + " print '" + erklaerung + "' -o '" + pdf + "'");
    }

    static std::string pdfText(const std::string& pdf, const std::string& optionen) {
        return starte("pdftotext -enc UTF-8 " + optionen + " '" + pdf + "' -").ausgabe;
    }

    static int seiten(const std::string& pdf) {
        std::smatch treffer;
        const std::string info = starte("pdfinfo '" + pdf + "'").ausgabe;
        return std::regex_search(info, treffer, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(treffer[1]) : 0;
    }
};

TEST_F(DruckEndeZuEnde, FullSampleShowsEveryFilledFieldWithCaptionAndValueOnA4Pages) {
    const std::string pdf = (ordner / "voll.pdf").string();
    const Lauf lauf = drucke(TARQ_SAMPLE_VOLL, pdf);
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;

    const Lauf pruefung = starte("qpdf --check '" + pdf + "'");
    EXPECT_EQ(pruefung.status, 0) << pruefung.ausgabe;
    const std::string info = starte("pdfinfo '" + pdf + "'").ausgabe;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const int n = seiten(pdf);
    ASSERT_GT(n, 1);

    // Page frame on every page: page numbers, tax number, footer.
    for (int seite = 1; seite <= n; ++seite) {
        SCOPED_TRACE("Seite " + std::to_string(seite));
        const std::string text =
            einfach(pdfText(pdf, "-f " + std::to_string(seite) + " -l " + std::to_string(seite)));
        EXPECT_NE(text.find("Seite " + std::to_string(seite) + " von " + std::to_string(n)),
                  std::string::npos);
        EXPECT_NE(text.find("Steuernummer 181/815/08155"), std::string::npos) << text;
        EXPECT_NE(text.find("gedruckt mit TARQ-Print 33.2.2/velmora_2020 33.2.2"), std::string::npos);
        EXPECT_NE(text.find("Musterbuchhaltung 20.4"), std::string::npos);
    }

    // Every field of the template that the sample fills: its caption and its value in print form
    // (in drawing order, so a wrapped caption stays in one piece).
    const std::string text = einfach(pdfText(pdf, "-raw"));
    const std::unique_ptr<TemplateNode> vorlage = tarq::print2::readTemplate(lies(TARQ_DRUCKVORLAGE));
    std::map<std::string, const TemplateNode*> felder;
    std::vector<const TemplateNode*> offen = {vorlage.get()};
    while (!offen.empty()) {
        const TemplateNode* node = offen.back();
        offen.pop_back();
        if (node->getName() == "feld") {
            const std::string id = node->getAttribute("id");
            felder[id.substr(id.rfind('/') + 1)] = node;
        }
        for (const auto& child : node->getChildren()) {
            offen.push_back(child.get());
        }
    }
    const std::string erklaerung = lies(TARQ_SAMPLE_VOLL);
    const std::regex feldMuster("<Feld nr=\"(\\d+)\" index=\"\\d+\" lfdNr=\"\\d+\" wert=\"([^\"]*)\"/>");
    std::size_t gedruckt = 0;
    for (auto it = std::sregex_iterator(erklaerung.begin(), erklaerung.end(), feldMuster);
         it != std::sregex_iterator(); ++it) {
        const auto feld = felder.find((*it)[1]);
        if (feld == felder.end()) {
            continue; // adviser fields: printed in the adviser box, not as form lines
        }
        SCOPED_TRACE(feld->second->getAttribute("id"));
        ++gedruckt;
        std::string caption;
        for (const TemplateNode* variable : feld->second->childrenNamed("textvariable")) {
            caption = xmlText(variable->getAttribute("varstringwert"));
        }
        caption = einfach(caption);
        const std::string format = feld->second->getAttribute("vorlageRef");
        const std::string wert = xmlText((*it)[2]);
        // Dates stay as they are, a day and month without year get the tax year; amounts are
        // grouped.
        std::string gedruckteForm = einfach(wert);
        if (std::regex_match(wert, std::regex("\\d\\d\\.\\d\\d\\."))) {
            gedruckteForm = wert + "2020";
        } else if ((format == "spaltenformat_5_7" || format == "spaltenformat_3") &&
                   std::regex_match(wert, std::regex("-?\\d+(,\\d+)?"))) {
            gedruckteForm = betrag(wert);
        }
        // The value follows its caption (at one of the places the caption is printed), behind the
        // Kennzahl where the field has one.
        bool gefunden = false;
        for (auto zeile = text.find(caption + " "); zeile != std::string::npos && !gefunden;
             zeile = text.find(caption + " ", zeile + 1)) {
            gefunden =
                text.substr(zeile + caption.size(), gedruckteForm.size() + 6).find(" " + gedruckteForm) !=
                std::string::npos;
        }
        EXPECT_TRUE(gefunden) << caption << " | " << gedruckteForm;
    }
    EXPECT_EQ(gedruckt, 201u); // 191 fields, the second rows of line 135 and of the Anlage FV

    // A declaration for the tax office on paper (KE): signature block and adviser box on page 1,
    // the processing-note box after the forms, the end line last.
    const std::string seite1 = einfach(pdfText(pdf, "-f 1 -l 1"));
    EXPECT_NE(seite1.find("Datum, eigenhändige Unterschrift des Unternehmers"), std::string::npos);
    EXPECT_NE(seite1.find("Mitwirkung bei der Anfertigung der Steuererklärung"), std::string::npos);
    EXPECT_NE(seite1.find("Eingangsstempel"), std::string::npos);
    const auto hinweis = text.find("Bearbeitungshinweis");
    ASSERT_NE(hinweis, std::string::npos);
    EXPECT_NE(text.find("Kontrollzahl und/oder Datenerfassungsvermerk"), std::string::npos);
    EXPECT_LT(text.find("Summe aller Bemessungsgrundlagen in EUR"), hinweis);
    EXPECT_LT(hinweis, text.find("Ende des Ausdrucks"));
}

// With the adviser's declaration (field 3002602) the print is a release document: no
// processing-note box, and the adviser's data with their captions after the forms.
TEST_F(DruckEndeZuEnde, ReleaseDocumentShowsTheAdviserSectionInsteadOfTheProcessingNote) {
    const std::string erklaerung =
        variante("<Feld nr=\"3002301\"",
                 "<Feld nr=\"3002602\" index=\"1\" lfdNr=\"1\" wert=\"1\"/>\n          <Feld nr=\"3002301\"");
    const std::string pdf = (ordner / "fzd.pdf").string();
    const Lauf lauf = drucke(erklaerung, pdf);
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_EQ(starte("qpdf --check '" + pdf + "'").status, 0);
    const std::string text = einfach(pdfText(pdf, "-raw"));
    EXPECT_EQ(text.find("Bearbeitungshinweis"), std::string::npos);
    EXPECT_EQ(text.find("Eingangsstempel"), std::string::npos);
    for (const char* zeile :
         {"Mitwirkung bei der Anfertigung der Steuererklärung", "Name Beispiel", "Vorname Bernd",
          "Straße, Hausnummer Kanzleiweg 5", "Postleitzahl, Wohnort 40213 Düsseldorf", "Telefon 0211 654321",
          "Bearbeiterkennzeichen AB12", "Mandantennummer 4711",
          "Bei der Anfertigung dieser Steuererklärung hat ein Angehöriger der steuerberatenden Berufe "
          "mitgewirkt.",
          "Datum, Unterschrift", "Ende des Ausdrucks"}) {
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    }
}

// A Vorsatz without what the fixation needs ends the print with the print's result code and a
// message; no PDF is left behind.
TEST_F(DruckEndeZuEnde, VorsatzWithoutAYearEndsThePrintWithItsCode) {
    for (const char* zeitraum : {"", "<Zeitraum>20x0</Zeitraum>"}) {
        SCOPED_TRACE(zeitraum);
        const std::string pdf = (ordner / "ohne.pdf").string();
        const Lauf lauf = drucke(variante("<Zeitraum>2020</Zeitraum>", zeitraum), pdf);
        EXPECT_EQ(lauf.status, 2) << lauf.ausgabe;
        EXPECT_NE(lauf.ausgabe.find("result code: 610001001"), std::string::npos) << lauf.ausgabe;
        EXPECT_NE(lauf.ausgabe.find("ust2020: the print failed"), std::string::npos) << lauf.ausgabe;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

} // namespace
