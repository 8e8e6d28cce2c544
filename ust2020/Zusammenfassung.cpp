/*
 * Turns a result document into a short text and a module result code into an exit status. The
 * summary registers one query for errors and one for hints on a shared root path, reads the
 * document once and then prints the rows of each query. The index returned at registration links a
 * query to its rows.
 */
#include "ust2020/Zusammenfassung.h"

#include "hostiface/Ergebniscodes.h"
#include "util/xml/XmlReader.h"

#include <sstream>
#include <vector>

namespace tarq::ust2020 {

namespace {

// Rows are printed by position in this array, so reordering it changes what appears where.
const char* const spalten[] = {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                               "LfdNrVordruck",   "RegelName",         "Text"};

// A finding prints as "  Feld (form 1, row 2) [Regel 17] Text"; the part in round brackets is
// dropped when the row has neither a form nor a row value. With no findings the title line still
// appears, with the count 0.
void zeilen(std::ostringstream& text, const util::xml::XmlResultSet& ergebnis, int auswahl, const char* titel,
            const char* idSpalte) {
    const std::vector<util::xml::XmlResultSet> reihen = ergebnis.getRows(auswahl);
    text << titel << ": " << reihen.size() << "\n";
    for (const util::xml::XmlResultSet& reihe : reihen) {
        text << "  " << reihe.getValue(spalten[1]);
        if (reihe.hasValue(spalten[3]) || reihe.hasValue(spalten[2])) {
            text << " (form " << reihe.getValue(spalten[3]) << ", row " << reihe.getValue(spalten[2]) << ")";
        }
        text << " [" << reihe.getValue(spalten[4]) << " " << reihe.getValue(idSpalte) << "] "
             << reihe.getValue(spalten[5]) << "\n";
    }
}

} // namespace

std::string zusammenfassung(const std::string& ergebnisXml) {
    if (ergebnisXml.empty()) {
        return "no result document\n";
    }
    util::xml::XmlPath wurzel;
    // ids, pfade and auswahl run in parallel: index 0 stands for errors, index 1 for hints.
    const char* const ids[] = {"FachlicheFehlerId", "FachlicheHinweisId"};
    const char* const pfade[] = {"/TarqBearbeiteVorgang[1]/FehlerRegelpruefung",
                                 "/TarqBearbeiteVorgang[1]/Hinweis"};
    int auswahl[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        util::xml::XmlPath liste(pfade[i], -1);
        for (const char* spalte : spalten) {
            liste.addChild(util::xml::XmlPath(spalte, -1));
        }
        liste.addChild(util::xml::XmlPath(ids[i], -1));
        auswahl[i] = wurzel.addQuery(liste);
    }
    util::xml::XmlResultSet ergebnis;
    util::xml::readXml(ergebnis, ergebnisXml.data(), static_cast<int>(ergebnisXml.size()), wurzel, "",
                       nullptr, "");
    if (ergebnis.hasError()) {
        return "the result document cannot be read: " + ergebnis.getErrorMessage() + "\n";
    }
    std::ostringstream text;
    // A failure while reading rows replaces the whole summary, so no half-written list is
    // returned. readXml stands outside this block, and anything it throws reaches the caller.
    try {
        zeilen(text, ergebnis, auswahl[0], "errors", ids[0]);
        zeilen(text, ergebnis, auswahl[1], "hints", ids[1]);
    } catch (const std::exception& fehler) {
        return std::string("the result document cannot be read: ") + fehler.what() + "\n";
    }
    return text.str();
}

int exitStatus(int code) {
    if (code == Ergebniscode::OK || code == Ergebniscode::NUR_HINWEISE) {
        return 0;
    }
    // A code not named here counts as a failure and gives 2, never success.
    return code == Ergebniscode::FEHLER_GEFUNDEN ? 1 : 2;
}

} // namespace tarq::ust2020
