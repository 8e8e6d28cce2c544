// Consistency of the module's generated tables, read straight from the table files.
#include "TabellenZeilen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tabellen_zeilen;

// Cuts at the last slash: "/USt2A/Berech_USt" gives "/USt2A". A top container such as "/UN" has
// its only slash at position 0 and gives the empty text, which the container test reads as having
// no parent.
std::string elternPfad(const std::string& pfad) {
    return pfad.substr(0, pfad.rfind('/'));
}
// Skips the leading slash and takes the text up to the next one: in "/UN/x" that slash is at 3, so
// two characters remain, "UN". Without a second slash the length becomes huge and substr stops at
// the end of the text. An empty path would throw.
std::string formVon(const std::string& pfad) {
    return pfad.substr(1, pfad.find('/', 1) - 1);
}

// "0-5, 9, 12-13" -> {0, 1, 2, 3, 4, 5, 9, 12, 13}
std::vector<int> nummern(const std::string& liste) {
    std::vector<int> ergebnis;
    std::istringstream in(liste);
    std::string teil;
    while (std::getline(in, teil, ',')) {
        const auto strich = teil.find('-');
        // A part without a dash is a range of one: "9" gives von and bis 9. The blank after a
        // comma does no harm, because stoi skips leading white space.
        const int von = std::stoi(teil.substr(0, strich));
        const int bis = strich == std::string::npos ? von : std::stoi(teil.substr(strich + 1));
        for (int n = von; n <= bis; ++n)
            ergebnis.push_back(n);
    }
    return ergebnis;
}

// The counts by form add up to the totals: 7 + 168 + 29 + 5 + 14 = 223 fields and 83 + 5 = 88
// records. Adding or removing a row means changing both.
TEST(Tabellen, HabenDieErwartetenAnzahlen) {
    EXPECT_EQ(felder.size(), 223u);
    EXPECT_EQ(feldTexte.size(), 223u);
    EXPECT_EQ(container.size(), 77u);
    EXPECT_EQ(formate.size(), 38u);
    EXPECT_EQ(sbKz.size(), 88u);

    std::map<std::string, int> felderJeForm;
    for (const auto& f : felder)
        ++felderJeForm[formVon(f.pfad)];
    EXPECT_EQ(felderJeForm, (std::map<std::string, int>{
                                {"ESt1A", 7}, {"USt2A", 168}, {"UN", 29}, {"FV", 5}, {"Vorsatzdat", 14}}));

    std::map<std::string, int> sbKzJeForm;
    // A record carries only its field number, so the form comes from the path of that field. at()
    // throws if the number lies outside the table.
    for (const auto& s : sbKz)
        ++sbKzJeForm[formVon(felder.at(static_cast<std::size_t>(s.nr)).pfad)];
    // Comparing whole maps also shows that the other three forms have no record.
    EXPECT_EQ(sbKzJeForm, (std::map<std::string, int>{{"USt2A", 83}, {"UN", 5}}));
}

// The number of a row equals its position. Other checks use the number as an index into felder and
// feldTexte and would read the wrong row if this broke.
TEST(Tabellen, FeldnummernLaufenOhneLueckeInTabellenfolge) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
        EXPECT_EQ(felder[i].nr, static_cast<int>(i));
        EXPECT_EQ(feldTexte[i].nr, static_cast<int>(i));
    }
    // Strictly rising numbers rule out a second record for the same field.
    for (std::size_t i = 1; i < sbKz.size(); ++i)
        EXPECT_LT(sbKz[i - 1].nr, sbKz[i].nr) << "one record per field, in field order";
}

// Unique names have to be unique across all forms, not just within one, since a field can be
// looked up by that name alone. The name is also the last part of the path.
TEST(Tabellen, FeldpfadeUndNamenSindEindeutigUndPassenZusammen) {
    std::set<std::string> namen, pfade;
    for (const auto& f : felder) {
        EXPECT_TRUE(namen.insert(f.uniqueName).second) << f.uniqueName;
        EXPECT_TRUE(pfade.insert(f.pfad).second) << f.pfad;
        EXPECT_EQ(f.pfad.substr(f.pfad.rfind('/') + 1), f.uniqueName);
    }
}

TEST(Tabellen, JedesFeldLiegtInEinemVorhandenenContainer) {
    std::set<std::string> pfade;
    for (const auto& c : container)
        pfade.insert(c.pfad);
    // The direct parent must exist; a container further up is not enough.
    for (const auto& f : felder)
        EXPECT_TRUE(pfade.count(elternPfad(f.pfad))) << f.pfad;
}

// A single pass in table order: gesehen holds only the rows above the current one, so a child
// listed before its parent fails, as does a path listed twice.
TEST(Tabellen, ElternContainerStehenVorIhrenKindern) {
    std::set<std::string> gesehen;
    int formen = 0;
    for (const auto& c : container) {
        const std::string eltern = elternPfad(c.pfad);
        // Top containers have an index limit of 1, all deeper ones 0.
        if (eltern.empty()) {
            ++formen;
            EXPECT_EQ(c.maxIndex, 1) << c.pfad;
        } else {
            EXPECT_TRUE(gesehen.count(eltern)) << c.pfad;
            EXPECT_EQ(c.maxIndex, 0) << c.pfad;
        }
        EXPECT_TRUE(gesehen.insert(c.pfad).second) << "twice: " << c.pfad;
        EXPECT_EQ(c.indexFelder, "");
        EXPECT_EQ(c.maxUsb, -1);
        EXPECT_EQ(c.formText, "");
    }
    EXPECT_EQ(formen, 5);
}

// Which fields use which format, as the format list states it (independent of the field rows).
struct FormatVerwendung {
    const char* format;
    const char* typ;
    // Numbers and ranges in the form that nummern reads.
    const char* felder;
};

// The order matters, because entry i is compared with row i of the format table. Together the
// lists must name every field exactly once.
const FormatVerwendung verwendungen[] = {
    {"F1", "String",
     "0-5, 9-12, 16, 19-20, 28, 71, 77, 80, 132, 134, 148, 177, 180, 183-184, 188, 191-192, 199, 202, "
     "204-205"},
    {"F2", "JaNein", "6, 194"},
    {"F3", "Ja", "7, 21-22, 26-27, 38, 131, 138-140"},
    {"F4", "Ja", "8, 141-147, 179, 181-182, 193"},
    {"F5", "String", "13, 185"},
    {"F6", "String", "14, 186"},
    {"F7", "String", "15, 187"},
    {"F8", "String", "17, 189"},
    {"F9", "String", "18, 190"},
    {"F10", "DatumBereich", "23-24"},
    {"F11", "Enumeration", "25"},
    {"F12", "String", "29, 32-37"},
    {"F13", "String", "30-31"},
    {"F14", "Zahl", "39"},
    {"F15", "Zahl",
     "40-41, 43, 45, 47, 49, 51, 53, 55-56, 58, 60, 62, 67-70, 72-76, 78-79, 81-83, 85, 87, 89, 92, 95-96, "
     "98, "
     "100, 103, 105, 107, 110-120, 136-137, 198, 203, 207-208"},
    {"F16", "Zahl",
     "42, 44, 46, 48, 50, 52, 54, 57, 59, 61, 63, 66, 84, 86, 88, 90-91, 93-94, 97, 99, 101-102, 104, 106, "
     "108-109, 121-130, 157-163, 165, 167-174, 195-197"},
    {"F17", "Zahl", "64"},
    {"F18", "Zahl", "65, 149-156, 164, 166"},
    {"F19", "Datum", "133"},
    {"F20", "Zahl", "135"},
    {"F21", "Vordefiniert", "175"},
    {"F22", "Vordefiniert", "176"},
    {"F23", "String", "178"},
    {"F24", "Datum", "200-201"},
    {"F25", "String", "206"},
    {"F26", "String", "209"},
    {"F27", "String", "210"},
    {"F28", "Enumeration", "211"},
    {"F29", "String", "212"},
    {"F30", "String", "213"},
    {"F31", "Vordefiniert", "214"},
    {"F32", "Vordefiniert", "215-216"},
    {"F33", "String", "217"},
    {"F34", "String", "218"},
    {"F35", "String", "219"},
    {"F36", "String", "220"},
    {"F37", "String", "221"},
    {"F38", "Vordefiniert", "222"},
};

// Turns the lists around into one expected format for each field, then compares that with the
// rows. Field 39, for example, gets F14 from its list and must have F14 in its row.
TEST(Tabellen, JedesFormatWirdWieAngegebenVerwendet) {
    // Both tables are read with the same index below, so a difference in length ends the test
    // first.
    ASSERT_EQ(std::size(verwendungen), formate.size());
    std::vector<std::string> erwartet(felder.size());
    for (std::size_t i = 0; i < formate.size(); ++i) {
        EXPECT_EQ(formate[i].name, verwendungen[i].format) << "formats stored in the order F1 to F38";
        EXPECT_EQ(formate[i].typ, verwendungen[i].typ) << formate[i].name;
        for (int nr : nummern(verwendungen[i].felder)) {
            ASSERT_LT(nr, static_cast<int>(felder.size()));
            // An empty entry means that no format has claimed the field yet. A field missing from
            // every list keeps the empty text and fails in the last loop.
            EXPECT_EQ(erwartet[static_cast<std::size_t>(nr)], "") << "field " << nr << " listed twice";
            erwartet[static_cast<std::size_t>(nr)] = verwendungen[i].format;
        }
    }
    for (const auto& f : felder)
        EXPECT_EQ(f.format, erwartet[static_cast<std::size_t>(f.nr)]) << "field " << f.nr;
}

// A field has either one line or 99, and those with 99 may lie only directly in the two containers
// named here.
TEST(Tabellen, MehrzeiligeFelderLiegenInDenZeilenContainern) {
    const std::set<std::string> zeilenContainer = {"/USt2A/Ber_VoSt_15a/Grdst_erstm_Verw/Ang_Grdst",
                                                   "/FV/Aufst_aller_vertr_Unt"};
    std::set<std::string> mehrzeilig;
    for (const auto& f : felder) {
        if (f.maxZeile != 1) {
            EXPECT_EQ(f.maxZeile, 99);
            EXPECT_TRUE(zeilenContainer.count(elternPfad(f.pfad))) << f.pfad;
            mehrzeilig.insert(f.uniqueName);
        }
    }
    // The full set of names catches a field that loses its 99 lines, which the loop alone would
    // let pass.
    EXPECT_EQ(mehrzeilig, (std::set<std::string>{"3007401", "3007402", "3007403", "3007404", "3007405",
                                                 "3007406", "3300201", "3300202", "3300203", "3300204"}));
}

// Mandatory implies mandatory on the form, but not the reverse: field 194 has only the form's mark
// and is checked for that at the end.
TEST(Tabellen, PflichtFlagFolgtDerPflichtfeldListe) {
    int pflicht = 0;
    for (const auto& f : felder) {
        EXPECT_EQ(f.pflichtFlag, f.pflichtfeld) << "field " << f.nr;
        if (f.pflichtfeld) {
            EXPECT_EQ(f.vordruckPflichtfeld, 1) << "field " << f.nr;
        }
        // The flag is 0 or 1, so the sum counts the mandatory fields.
        pflicht += f.pflichtFlag;
    }
    EXPECT_EQ(pflicht, 11);
    EXPECT_EQ(felder[194].vordruckPflichtfeld, 1);
    EXPECT_EQ(felder[194].pflichtfeld, 0);
}

// Besides the transient flag, this pins the columns that have one value throughout the table, so
// the first row to use one of them shows up here.
TEST(Tabellen, NurDieBundesfinanzamtsnummerIstTransient) {
    std::set<int> eingefuegtJ;
    for (const auto& f : felder) {
        EXPECT_EQ(f.transient, f.uniqueName == "Bundesfinanzamtsnummer" ? 1 : 0) << f.uniqueName;
        if (f.eingefuegtKennzeichen == "J")
            eingefuegtJ.insert(f.nr);
        EXPECT_TRUE(std::set<std::string>({"", "E", "J", "S"}).count(f.eingefuegtKennzeichen));
        EXPECT_EQ(f.sonderdruck, "");
        EXPECT_EQ(f.ersteSeite, 0);
        EXPECT_EQ(f.global, 0);
        EXPECT_EQ(f.explicitlyMandatory, 0);
        // This column is a plain pointer, and null is distinct from an empty text.
        EXPECT_EQ(f.indexFieldRequired, nullptr);
        EXPECT_EQ(f.indexField, 0);
        EXPECT_EQ(f.sbKzRepetition, 0);
    }
    // The mark J belongs to the first seven fields and the last one.
    EXPECT_EQ(eingefuegtJ, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 222}));
}

TEST(Tabellen, BeschriftungenUndKennzahlen) {
    int beschriftet = 0, abweichend = 0;
    for (const auto& t : feldTexte) {
        // Fields 0 to 6 and 209 to 221 have no label: 7 + 13 = 20, which leaves the 203 labelled
        // fields expected below.
        const bool leer = t.nr <= 6 || (t.nr >= 209 && t.nr <= 221);
        EXPECT_EQ(t.druckText.empty(), leer) << "field " << t.nr;
        beschriftet += !t.druckText.empty();
        if (t.druckText != t.oberflaechenText)
            ++abweichend;
    }
    EXPECT_EQ(beschriftet, 203);
    EXPECT_EQ(abweichend, 2);
    EXPECT_EQ(feldTexte[25].oberflaechenText, "Die Steuer wurde berechnet anhand:");
    EXPECT_EQ(feldTexte[31].oberflaechenText,
              "Mandantennummer f\xC3\xBCr elektronische Bescheiddatenabholung");
    // The double space after the full stop belongs to the label.
    EXPECT_NE(feldTexte[22].druckText.find(").  Bitte"), std::string::npos);

    for (const auto& s : sbKz) {
        // All five index columns hold -1 in every record.
        EXPECT_EQ(s.indizes, std::vector<int>(5, -1));
        EXPECT_EQ(s.sachbereich, "11");
        EXPECT_EQ(s.kennzahl.size(), 3u);
    }
    // Records are in field order, so the first one belongs to the lowest field that has a
    // Kennzahl.
    EXPECT_EQ(sbKz.front().nr, 7);
    EXPECT_EQ(sbKz.front().kennzahl, "110");
}

} // namespace
