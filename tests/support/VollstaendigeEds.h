#pragma once

// The fully filled 2020 declaration of the formal-check tests as the EDS text a host would hand in:
// the Vorsatz items in the Vorsatz, every other value as a Feld on form instance 1 (its row as
// index), the tax office as the Empfaenger, less the fields the processing fills itself. The rows of Anlage
// FV can be repeated to any number.

#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"

#include <set>
#include <string>
#include <vector>

namespace tarq::testhost {

inline std::string xmlText(const std::string& wert) {
    std::string text;
    for (const char c : wert) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        default:
            text += c;
        }
    }
    return text;
}

// The EDS text of the given rows of the data set; fvZeilen: the rows of the repeatable fields of
// Anlage FV, 0 keeps the rows given.
inline std::string edsAusZeilen(const std::vector<formale_pruefung_test::DatensatzZeile>& zeilen,
                                int fvZeilen = 0) {
    using formale_pruefung_test::DatensatzZeile;
    const std::set<std::string> attribute = {"ordNrArt", "unterfallart", "vorgang"};
    const std::set<std::string> elemente = {"StNr",        "ID",      "IDEhefrau", "Zeitraum", "Erstelldatum",
                                            "Erstellzeit", "AbsName", "AbsStr",    "AbsPlz",   "AbsOrt"};
    const std::set<std::string> fvFelder = {"3300201", "3300202", "3300203", "3300204"};
    std::string vorsatzAttribute;
    std::string vorsatz;
    std::string felder;
    for (const DatensatzZeile& z : zeilen) {
        const std::string feld = z.feld;
        const std::string wert = xmlText(z.wert);
        if (attribute.count(feld) != 0) {
            vorsatzAttribute += " " + feld + "=\"" + wert + "\"";
        } else if (elemente.count(feld) != 0) {
            vorsatz += "<" + feld + ">" + wert + "</" + feld + ">";
        } else if (feld == "Bundesfinanzamtsnummer" || feld.rfind("01000", 0) == 0) {
            // Filled by the processing: the tax office from the Empfaenger, the first-page fields
            // (Telenummer and the like) by the enrichment; a host must not send them.
        } else if (fvZeilen > 0 && fvFelder.count(feld) != 0) {
            if (z.zeile == 1) {
                for (int zeile = 1; zeile <= fvZeilen; ++zeile) {
                    felder += "<Feld nr=\"" + feld + "\" index=\"" + std::to_string(zeile) +
                              "\" lfdNr=\"1\" wert=\"" + wert + "\"/>\n";
                }
            }
        } else {
            felder += "<Feld nr=\"" + feld + "\" index=\"" + std::to_string(z.zeile) +
                      "\" lfdNr=\"1\" wert=\"" + wert + "\"/>\n";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Vindel xmlns=\"http://www.example.org/vindelxml/schema/v11\">"
           "<TransferHeader version=\"11\"><Verfahren>VindelErklaerung</Verfahren><DatenArt>USt</DatenArt>"
           "<Vorgang>send-NoSig</Vorgang><Testmerker>700000004</Testmerker><HerstellerID>74931</HerstellerID>"
           "<DatenLieferant>Beispiel Steuerberatung</DatenLieferant></TransferHeader>"
           "<DatenTeil><Nutzdatenblock><NutzdatenHeader "
           "version=\"11\"><NutzdatenTicket>VOLL-1</NutzdatenTicket>"
           "<Empfaenger id=\"F\">5133</Empfaenger><Hersteller><ProduktName>Musterbuchhaltung</ProduktName>"
           "<ProduktVersion>20.4</ProduktVersion></Hersteller>"
           "<DatenLieferant>Beispiel Steuerberatung</DatenLieferant></NutzdatenHeader>"
           "<Nutzdaten><Jahressteuererklaerung version=\"2\"><Vorsatz" +
           vorsatzAttribute + ">" + vorsatz +
           "<Copyright>Musterbuchhaltung 20.4</Copyright><Rueckuebermittlung "
           "bescheid=\"nein\"/></Vorsatz>\n" +
           felder + "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock></DatenTeil></Vindel>\n";
}

// fvZeilen: the rows of the repeatable fields of Anlage FV; 0 keeps the data set's two rows.
inline std::string vollstaendigeEds(int fvZeilen = 0) {
    return edsAusZeilen(formale_pruefung_test::vollstaendigerDatensatz, fvZeilen);
}

} // namespace tarq::testhost
