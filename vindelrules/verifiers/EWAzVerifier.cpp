/*
 * Checks file numbers in their stored form and converts between that form and the display form,
 * driven by tables of states and tax office ranges. verify finds the state from the leading
 * digits, then tests length, state-specific ranges, tax office and check digit in that order.
 * convert finds the state by the code after "@" instead, strips separators and restores the
 * leading digits that the display form omits. convertBack runs verify first and then cuts those
 * digits off again. The tables are filled once from the two included .def files and are only read
 * afterwards.
 */
#include "vindelrules/verifiers/EWAzVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/UtilFehlerLookup.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

const std::string ungueltigesAktenzeichen = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";
const std::string fehlerNameEWAz = "ungueltigesEinheitswertAktenzeichen";
const std::string nurGueltigeKonvertieren = "Konvertiere nur gültige Einheitswert-Aktenzeichen. ";
// Joins the display form and the state code.
constexpr char landTrenner = '@';
// Separators allowed between the digit groups of the display form.
const std::string trennzeichen = " /.-";

// Builders of the display patterns.
const std::string SEP = "[ \\/\\.-]{0,1}";
// Checks only the shape of the state code; convert looks the code itself up beforehand.
const std::string PRUEFZIFFER_UND_LAND = "\\d@[A-Z]{2}";

// A group of n digits with an optional separator after it; G(3) accepts "123" as well as "123/".
std::string G(int n) {
    return "(\\d{" + std::to_string(n) + "}" + SEP + ")";
}
// X1, X2 and X3 each group 13 digits differently; Y adds the check digit, making 14. SEP must stay
// defined above them, because constants in a file are initialised from top to bottom.
const std::string X1 = "(\\d{3}" + SEP + "\\d{4}" + SEP + "\\d{3}" + SEP + "\\d{3}" + SEP + ")";
const std::string X2 = "(\\d{3}" + SEP + "9\\d{2}" + SEP + "\\d{4}" + SEP + "\\d{3}" + SEP + ")";
const std::string X3 = "(\\d{3}" + SEP + "\\d" + SEP + "\\d{5}" + SEP + "\\d{4}" + SEP + ")";
std::string Y(const std::string& x) {
    return "(" + X1 + "|" + x + ")" + PRUEFZIFFER_UND_LAND;
}
const std::string Z = "\\d{3}" + SEP + "\\d{4}" + PRUEFZIFFER_UND_LAND;
const std::string W = "\\d{3}" + SEP + "\\d" + SEP + "\\d{5}" + SEP + PRUEFZIFFER_UND_LAND;

// One state. nummer is the number read from the start of the stored form, laenge the exact stored
// digit count, and verfahren must be a name that pruefzifferStimmt knows. stellenFinanzamt says
// how many of the four tax office digits the display form keeps, so it may not exceed 4. For
// convertBack to undo convert, nummer needs at least 4 - stellenFinanzamt digits.
struct Land {
    std::string code;
    int nummer;
    std::size_t laenge;
    std::string verfahren;
    int stellenFinanzamt;
    Pattern anzeige;
};

struct Tabellen {
    std::vector<Land> laender;
    // Ranges of tax office numbers by the two-digit prefix of the stored form.
    std::map<int, std::vector<std::pair<int, int>>> finanzaemter;

    Tabellen() {
#define EWAZ_LAND(code, nummer, laenge, verfahren, stellen, anzeige)                                         \
    laender.push_back(Land{code, nummer, laenge, verfahren, stellen, Pattern(anzeige, 0)});
#include "vindelrules/verifiers/EWAzLaender.def"
#undef EWAZ_LAND
#define EWAZ_FINANZAEMTER(praefix, von, bis) finanzaemter[praefix].emplace_back(von, bis);
#include "vindelrules/verifiers/EWAzFinanzaemter.def"
#undef EWAZ_FINANZAEMTER
    }

    const Land* nachNummer(int nummer) const {
        for (const Land& land : laender) {
            if (land.nummer == nummer) {
                return &land;
            }
        }
        return nullptr;
    }

    const Land* nachCode(const std::string& code) const {
        for (const Land& land : laender) {
            if (land.code == code) {
                return &land;
            }
        }
        return nullptr;
    }

    // Both ends of a range belong to it. finanzamt is the full four-digit number including the
    // prefix, so 2105 is looked up under 21.
    bool istFinanzamt(int praefix, int finanzamt) const {
        const auto it = finanzaemter.find(praefix);
        if (it == finanzaemter.end()) {
            return false;
        }
        for (const auto& [von, bis] : it->second) {
            if (finanzamt >= von && finanzamt <= bis) {
                return true;
            }
        }
        return false;
    }
};

const Tabellen& tabellen() {
    static const Tabellen instanz;
    return instanz;
}

// The tables are built when the module is loaded, not on the first check.
[[maybe_unused]] const Tabellen& tabellenBeimLaden = tabellen();

// The Land number of a stored number: one digit for 5 (NW) and 9 (BY), else
// the leading digits of the first two places; -1 when there are none.
int landnummer(const std::string& wert) {
    if (wert.empty()) {
        return -1;
    }
    if (wert[0] == '5' || wert[0] == '9') {
        return wert[0] - '0';
    }
    try {
        // Trailing text is ignored, so "1x" gives 1 and is left for the pattern in verify to
        // reject.
        return std::stoi(wert.substr(0, 2));
    } catch (const std::exception&) {
        return -1;
    }
}

// Counts from 0 and expects a digit at that place.
int ziffer(const std::string& wert, std::size_t i) {
    return wert[i] - '0';
}

int zahl(const std::string& wert, std::size_t von, std::size_t anzahl) {
    return std::stoi(wert.substr(von, anzahl));
}

int quersumme(int t) {
    int summe = 0;
    for (; t > 0; t /= 10) {
        summe += t % 10;
    }
    return summe;
}

// The array length sets how many leading digits are summed, so wert must have at least N digits.
template <std::size_t N> int gewichtet(const std::string& wert, const int (&gewichte)[N]) {
    int summe = 0;
    for (std::size_t i = 0; i < N; ++i) {
        summe += gewichte[i] * ziffer(wert, i);
    }
    return summe;
}

// Whether the check digit (the last digit) fits the procedure; the weights
// apply to the digits before it.
bool pruefzifferStimmt(const std::string& wert, const std::string& verfahren) {
    // Relies on verify having confirmed that the value is all digits and has the state's length.
    const int c = ziffer(wert, wert.size() - 1);
    if (verfahren == "11er-Verfahren") {
        static constexpr int gewichte[] = {0, 0, 4, 3, 2, 7, 6, 5, 4, 3, 2};
        // A remainder of 0 gives check digit 0; a remainder of 1 gives 10, which no digit can
        // equal.
        return (11 - gewichtet(wert, gewichte) % 11) % 11 == c;
    }
    if (verfahren == "2er-Verfahren") {
        static constexpr int faktoren[] = {0, 0, 512, 256, 128, 64, 32, 16, 8, 4, 2};
        static constexpr int summanden[] = {0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        int s = 0;
        for (std::size_t i = 0; i < std::size(faktoren); ++i) {
            // Each product is reduced to one digit. A 5 in the third place gives (5 + 9) % 10 = 4,
            // times 512 is 2048, whose digit sum 14 becomes 5.
            int t = ((ziffer(wert, i) + summanden[i]) % 10) * faktoren[i];
            while (t >= 10) {
                t = quersumme(t);
            }
            s += t;
        }
        return (10 - s % 10) % 10 == c;
    }
    if (verfahren == "A1-Verfahren") {
        static constexpr int gewichte[] = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
        // The last digit of the sum is the check digit itself, not its complement to 10.
        return gewichtet(wert, gewichte) % 10 == c;
    }
    if (verfahren == "A2-Verfahren") {
        static constexpr int gewichte[] = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
        int s = 0;
        for (std::size_t i = 0; i < std::size(gewichte); ++i) {
            // Sums the digits of each product, so 2 * 8 = 16 adds 7. A total of 43 then requires
            // check digit 7.
            s += quersumme(gewichte[i] * ziffer(wert, i));
        }
        return (10 - s % 10) % 10 == c;
    }
    if (verfahren == "A3-Verfahren") {
        static constexpr int gewichte[] = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
        return gewichtet(wert, gewichte) % 10 == c;
    }
    if (verfahren == "NW-Verfahren") {
        static constexpr int gewichte[] = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};
        return gewichtet(wert, gewichte) % 10 == c;
    }
    // The name comes from the state table and not from the input, so an unknown one raises instead
    // of returning an error code.
    throw std::invalid_argument("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" + verfahren +
                                "\" unterstützt.");
}

} // namespace

const EWAzVerifier& EWAzVerifier::getInstance() {
    static const EWAzVerifier instanz;
    return instanz;
}

int EWAzVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    const Land* land = tabellen().nachNummer(landnummer(wert));
    if (land == nullptr) {
        return Ids::EWAZ_FORMAT_UNGUELTIG;
    }
    // State, rest of the tax office and 8 to 14 digits.
    static const Pattern aufbau("([0-9]{2})([0-9]{2})[0-9]{8,14}", 0);
    // The pattern admits 12 to 18 digits for any state; the table then demands the exact length.
    // The fixed positions read below depend on both.
    if (!aufbau.fullMatch(wert) || wert.size() != land->laenge) {
        return Ids::EWAZ_FORMAT_UNGUELTIG;
    }
    // State 21 limits digits five to seven to 001 to 898 and the next four to 8500 to 9999; state
    // 5 needs a 1 or 3 as eighth digit.
    if (land->nummer == 21) {
        const int mitte = zahl(wert, 4, 3);
        const int ende = zahl(wert, 7, 4);
        if (mitte < 1 || mitte > 898 || ende < 8500 || ende > 9999) {
            return Ids::EWAZ_FORMAT_UNGUELTIG;
        }
    } else if (land->nummer == 5 && wert[7] != '1' && wert[7] != '3') {
        return Ids::EWAZ_FORMAT_UNGUELTIG;
    }
    // Tested before the check digit, so a number wrong in both reports the tax office.
    if (!tabellen().istFinanzamt(zahl(wert, 0, 2), zahl(wert, 0, 4))) {
        return Ids::EWAZ_FINANZAMT_UNGUELTIG;
    }
    if (!pruefzifferStimmt(wert, land->verfahren)) {
        return Ids::EWAZ_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

KonvertierungsErgebnis EWAzVerifier::convert(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    const std::size_t at = wert.find(landTrenner);
    // Without "@" the whole input is taken as the code, so a number lacking its code normally
    // raises instead of returning a message.
    const std::string code = at == std::string::npos ? wert : wert.substr(at + 1);
    const Land* land = defdaten->istBundeslandGueltig(code) ? tabellen().nachCode(code) : nullptr;
    if (land == nullptr) {
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + code + "\" ist nicht gültig");
    }
    if (!land->anzeige.fullMatch(wert)) {
        return KonvertierungsErgebnis(wert, ungueltigesAktenzeichen);
    }
    std::string ziffern;
    for (char c : wert.substr(0, at)) {
        if (trennzeichen.find(c) == std::string::npos) {
            ziffern += c;
        }
    }
    const auto stellen = static_cast<std::size_t>(land->stellenFinanzamt);
    // With number 21 and three kept digits, "2" is put in front; with two kept digits, "21". Tax
    // office and check digit are not tested here, so callers need verify for that.
    return KonvertierungsErgebnis(std::to_string(land->nummer).substr(0, 4 - stellen) + ziffern);
}

KonvertierungsErgebnis EWAzVerifier::convertBack(const std::string& wert,
                                                 const IDefdatenSteuernummer* defdaten) const {
    static const UtilFehlerLookup lookup;
    const std::string text = lookup.getFehlertextVordefiniert(fehlerNameEWAz, verify(wert, defdaten));
    // An empty text stands for a valid number. Every error code of verify needs a text, since the
    // lookup below expects a known state.
    if (!text.empty()) {
        return KonvertierungsErgebnis(wert, nurGueltigeKonvertieren + text);
    }
    const Land* land = tabellen().nachNummer(landnummer(wert));
    const auto stellen = static_cast<std::size_t>(land->stellenFinanzamt);
    // Drops the places that convert adds: one when three tax office digits are kept, none when all
    // four are.
    return KonvertierungsErgebnis(wert.substr(4 - stellen));
}

} // namespace vindelrules_39_0
