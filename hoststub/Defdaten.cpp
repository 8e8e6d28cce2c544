/*
 * Answers questions about tax numbers, tax offices and federal states from a table of states, and
 * finds the text for an error code. Lookups that need a state use the first two digits of a tax or
 * office number, then take digit counts, separators or the check procedure from its entry. Unknown
 * input is answered with a non-zero code, an empty or general text, or a default object.
 */
#include "hostiface/Ergebniscodes.h"
#include "hostiface/Regelcodes.h"
#include "hoststub/Laendertabelle.h"
#include "hoststub/StandIn.h"

#include <charconv>

namespace tarq::hoststub {

int Defdaten::formatiereSteuernummer(const std::string& steuernummer, std::string& formatiert) const {
    // The stored form: four digits of the office, "0", eight digits of district,
    // distinguishing number and check digit.
    if (steuernummer.size() != 13 || steuernummer.find_first_not_of("0123456789") != std::string::npos) {
        // Length and digits are checked first, so that the digit arithmetic and the positions
        // below stay valid. On failure formatiert keeps its old value.
        return 1;
    }
    const LandEintrag* land = landFuerPraefix((steuernummer[0] - '0') * 10 + (steuernummer[1] - '0'));
    if (land == nullptr) {
        return 1;
    }
    const auto fa = static_cast<std::size_t>(land->stellenFinanzamt);
    const auto bezirk = static_cast<std::size_t>(land->stellenBezirk);
    const auto unterscheidung = static_cast<std::size_t>(land->stellenUnterscheidungsnummer);
    // The digit counts cut the number into office, district, distinguishing number and check
    // digit. With counts 3, 3 and 4, "2181081508150" gives "181" from position 1, "815" from 5,
    // "0815" from 8 and "0" from 12, with the prefix in front and the separators between. The
    // office count must not exceed 4, and the other two must add up to 7, or digits are lost or
    // repeated.
    formatiert = std::string(land->vorspann) + steuernummer.substr(4 - fa, fa) + land->trenner1 +
                 steuernummer.substr(5, bezirk) + land->trenner2 +
                 steuernummer.substr(5 + bezirk, unterscheidung) + land->trenner3 +
                 steuernummer.substr(12, 1);
    return 0;
}

int Defdaten::getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                  std::string& strasse, std::string& plz, std::string& ort, int) const {
    int nummer = 0;
    const auto [ende, fehler] =
        std::from_chars(finanzamt.data(), finanzamt.data() + finanzamt.size(), nummer);
    // The whole text has to be one number: "21x" stops before its end and an empty text sets an
    // error, so both give 1.
    if (fehler != std::errc() || ende != finanzamt.data() + finanzamt.size() ||
        !istFinanzamtBekannt(nummer)) {
        return 1;
    }
    // The stand-in knows no real addresses: a neutral text of its own. The print puts "Finanzamt"
    // before the name, so the name is the office number alone.
    name1 = "Nr. " + finanzamt;
    // Office 2181 divided by 100 looks up state entry 21. This needs a state entry for each office
    // that istFinanzamtBekannt accepts.
    name2 = landFuerPraefix(nummer / 100)->name;
    strasse = "Anschrift nicht hinterlegt";
    plz.clear();
    ort.clear();
    return 0;
}

bool Defdaten::istFinanzamtGueltig(int finanzamt) const {
    return istFinanzamtBekannt(finanzamt);
}

std::string Defdaten::getLandFuerPraefix(int praefix) const {
    const LandEintrag* land = landFuerPraefix(praefix);
    return land == nullptr ? "" : land->kuerzel;
}

std::unique_ptr<iface::Formatierung> Defdaten::getFormatierung(int praefix) const {
    // For an unknown prefix the caller still gets an object with its default values, not a null
    // pointer.
    auto format = std::make_unique<iface::Formatierung>();
    if (const LandEintrag* land = landFuerPraefix(praefix)) {
        format->stellenBezirk = land->stellenBezirk;
        format->stellenFinanzamt = land->stellenFinanzamt;
        format->stellenPruefziffer = 1;
        format->stellenUnterscheidungsnummer = land->stellenUnterscheidungsnummer;
        format->vorspann = land->vorspann;
        format->trenner1 = land->trenner1;
        format->trenner2 = land->trenner2;
        format->trenner3 = land->trenner3;
    }
    return format;
}

std::unique_ptr<iface::Pruefziffernverfahren> Defdaten::getPruefziffernverfahren(int praefix, int,
                                                                                 int) const {
    // As in getFormatierung, an unknown prefix gives a default object; the other two arguments
    // have no influence.
    auto verfahren = std::make_unique<iface::Pruefziffernverfahren>();
    if (const LandEintrag* land = landFuerPraefix(praefix)) {
        verfahren->name = land->verfahren->name;
        verfahren->faktoren = land->verfahren->faktoren;
        verfahren->summanden = land->verfahren->summanden;
    }
    return verfahren;
}

void Defdaten::getListe(iface::Textpaarliste& liste, int) const {
    // The stand-in knows no forbidden tax-number patterns.
    liste.clear();
}

bool Defdaten::istBundeslandGueltig(const std::string& kuerzel) const {
    return istLandKuerzel(kuerzel);
}

const std::set<std::string>& Defdaten::getTelenummerSperrliste() const {
    return sperrliste;
}

std::string FehlertextLookup::getFehlertext(int code) const {
    // One switch over both tables, so that a rule code that is also a result code fails to compile.
    switch (code) {
#define FEHLERTEXT(name, text)                                                                               \
    case Ergebniscode::name:                                                                                 \
        return text;
#include "hoststub/Fehlertexte.def"
#undef FEHLERTEXT
// A rule code listed with an empty text leaves the switch and gets the general "Fehler" text with
// its number, while a result code returns its text as it is.
#define REGELCODE(name, nummer, text)                                                                        \
    case Regelcode::name:                                                                                    \
        if (*(text) != '\0') {                                                                               \
            return text;                                                                                     \
        }                                                                                                    \
        break;
#include "hostiface/Regelcodes.def"
#undef REGELCODE
    default:
        break;
    }
    return "Fehler " + std::to_string(code);
}

} // namespace tarq::hoststub
