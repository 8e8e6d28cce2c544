#pragma once

// Declaration texts of both forms, built from a list of field occurrences as a sender would
// write them: EDS with the envelope, the fields of one Untersachbereich in a Usb element; NDS
// with one Vordruck per form instance and Untersachbereich and a Kz for the Untersachbereich.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"

namespace erklaerungstexte {

// One delivered field: number, form instance, row, Untersachbereich (-2: none), value, alias.
struct Feld {
    std::string nr;
    int lfdNr;
    int index;
    int usb;
    std::string wert;
    std::string alias;
};

inline std::string escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

inline bool istVorsatz(const std::string& nr) {
    return !nr.empty() && (nr[0] < '0' || nr[0] > '9');
}

// Every field of the fully filled data set (the Vorsatz items excepted) on form instance 1,
// the rows of Anlage FV included; a second instance of the form UN and two fields in the
// Untersachbereiche 3 and 7.
inline std::vector<Feld> vollstaendigeFelder() {
    std::vector<Feld> felder;
    for (const auto& zeile : formale_pruefung_test::vollstaendigerDatensatz) {
        if (!istVorsatz(zeile.feld)) {
            felder.push_back({zeile.feld, 1, zeile.zeile, -2, zeile.wert, ""});
        }
    }
    felder.push_back({"3201001", 2, 1, -2, "DE02120300000000202051", ""});
    felder.push_back({"3201002", 2, 1, -2, "BYLADEM1001", "Bank zwei"});
    felder.push_back({"3002201", 1, 1, 3, "1", ""});
    felder.push_back({"3000901", 1, 1, 7, "Erika & Max <Mustermann>", "U7"});
    return felder;
}

inline const char* vorsatzElemente =
    "<StNr>5133081508159</StNr><ID>86095742719</ID><IDEhefrau>47036892816</IDEhefrau>"
    "<Zeitraum>2020</Zeitraum><Erstelldatum>20210315</Erstelldatum><Erstellzeit>101530</Erstellzeit>"
    "<AbsName>Beispiel Steuerberatung</AbsName><AbsStr>Kanzleiweg 5</AbsStr><AbsPlz>40213</AbsPlz>"
    "<AbsOrt>Düsseldorf</AbsOrt><Copyright>(C) Beispiel</Copyright>";

inline std::string feldEds(const Feld& feld) {
    std::string text = "<Feld nr=\"" + feld.nr + "\" lfdNr=\"" + std::to_string(feld.lfdNr) + "\" index=\"" +
                       std::to_string(feld.index) + "\" wert=\"" + escape(feld.wert) + "\"";
    if (!feld.alias.empty()) {
        text += " alias=\"" + escape(feld.alias) + "\"";
    }
    return text + "/>\n";
}

// The Jahressteuererklaerung of an EDS text; the rest of the Nutzdatenblock around it.
inline std::string jahressteuererklaerungEds(const std::vector<Feld>& felder) {
    std::string text =
        "<Jahressteuererklaerung version=\"2\">\n"
        "<Vorsatz unterfallart=\"50\" ordNrArt=\"S\" vorgang=\"01\">" +
        std::string(vorsatzElemente) +
        "<Rueckuebermittlung bescheid=\"ja\"><ArtRueckuebermittlung>mail</ArtRueckuebermittlung>"
        "<AdresseRueckuebermittlung>a@example.org</AdresseRueckuebermittlung>"
        "</Rueckuebermittlung></Vorsatz>\n";
    std::map<int, std::string> usbs;
    for (const Feld& feld : felder) {
        if (feld.usb == -2) {
            text += feldEds(feld);
        } else {
            usbs[feld.usb] += feldEds(feld);
        }
    }
    for (const auto& [usb, inhalt] : usbs) {
        text += "<Usb nr=\"" + std::to_string(usb) + "\">\n" + inhalt + "</Usb>\n";
    }
    return text + "</Jahressteuererklaerung>";
}

inline const char* nutzdatenHeader =
    "<NutzdatenHeader version=\"11\"><NutzdatenTicket>T-4711</NutzdatenTicket>"
    "<Empfaenger id=\"F\">5133</Empfaenger><Hersteller><ProduktName>Beispielprogramm</ProduktName>"
    "<ProduktVersion>1.0</ProduktVersion></Hersteller><DatenLieferant>Erika Mustermann</DatenLieferant>"
    "</NutzdatenHeader>";

inline const char* edsKopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Vindel xmlns=\"http://www.example.org/vindelxml/schema/v11\" version=\"11\">\n"
    "<TransferHeader version=\"11\"><Verfahren>ElsterErklaerung</Verfahren><DatenArt>USt</DatenArt>"
    "<Vorgang>send-NoSig</Vorgang><Testmerker>700000004</Testmerker></TransferHeader>\n"
    "<DatenTeil>\n";

// A whole EDS document; the Nutzdatenblock content may be replaced for fault cases.
inline std::string edsText(const std::string& nutzdatenblockInhalt) {
    return std::string(edsKopf) + "<Nutzdatenblock>" + nutzdatenblockInhalt +
           "</Nutzdatenblock>\n</DatenTeil>\n</Vindel>\n";
}

inline std::string edsText(const std::vector<Feld>& felder) {
    return edsText(std::string(nutzdatenHeader) + "\n<Nutzdaten>\n" + jahressteuererklaerungEds(felder) +
                   "\n</Nutzdaten>\n");
}

// An EDS document whose Jahressteuererklaerung holds the given text after a minimal Vorsatz.
inline std::string edsMitInhalt(const std::string& inhalt) {
    return edsText(std::string(nutzdatenHeader) +
                   "<Nutzdaten><Jahressteuererklaerung version=\"2\"><Vorsatz unterfallart=\"50\" "
                   "ordNrArt=\"S\" vorgang=\"01\"><Zeitraum>2020</Zeitraum></Vorsatz>" +
                   inhalt + "</Jahressteuererklaerung></Nutzdaten>");
}

inline std::string ndsText(const std::vector<Feld>& felder) {
    std::string text = std::string("<Nutzdatenblock>") + nutzdatenHeader +
                       "<Nutzdaten><Jahressteuererklaerung version=\"1\">"
                       "<Vorsatz ordNrArt=\"S\" unterfallart=\"50\" vorgang=\"01\">" +
                       vorsatzElemente + "<TeleNummer>ABC123</TeleNummer></Vorsatz>\n";
    std::map<std::tuple<int, int>, std::string> vordrucke;
    for (const Feld& feld : felder) {
        std::string index = std::to_string(feld.index);
        if (index.size() == 1) {
            index = "0" + index;
        }
        std::string zeile = "<Feld format=\"C\" index=\"" + index + "\" nr=\"" + feld.nr + "\" wert=\"" +
                            escape(feld.wert) + "\"";
        if (feld.usb == -2) {
            zeile += "/>\n";
        } else {
            zeile += "><Kz usb=\"" + std::to_string(feld.usb) + "\"/></Feld>\n";
        }
        vordrucke[{feld.usb, feld.lfdNr}] += zeile;
    }
    for (const auto& [schluessel, inhalt] : vordrucke) {
        text += "<Vordruck lfdNr=\"" + std::to_string(std::get<1>(schluessel)) + "\" name=\"X\">\n" + inhalt +
                "</Vordruck>\n";
    }
    return text + "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>";
}

} // namespace erklaerungstexte
