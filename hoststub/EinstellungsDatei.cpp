/*
 * Parses settings text into a map, one line at a time, stopping at the first bad line. The file
 * variant reads the whole file and passes its text on, so both follow the same rules.
 */
#include "hoststub/EinstellungsDatei.h"

#include <fstream>
#include <sstream>

namespace tarq::hoststub {

namespace {

// "\r" counts as a blank, so files with Windows line ends give the same values.
std::string ohneRand(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) {
        return "";
    }
    const auto ende = text.find_last_not_of(" \t\r");
    return text.substr(anfang, ende - anfang + 1);
}

} // namespace

std::map<std::string, std::string> leseEinstellungsText(const std::string& text) {
    std::map<std::string, std::string> werte;
    std::istringstream zeilen(text);
    std::string zeile;
    int nummer = 0;
    while (std::getline(zeilen, zeile)) {
        ++nummer;
        const std::string inhalt = ohneRand(zeile);
        // The line is already trimmed, so an indented "#" starts a comment too.
        if (inhalt.empty() || inhalt[0] == '#') {
            continue;
        }
        // Only the first "=" separates: "a=b=c" gives key "a" and value "b=c".
        const auto gleich = inhalt.find('=');
        const std::string schluessel = gleich == std::string::npos ? "" : ohneRand(inhalt.substr(0, gleich));
        if (schluessel.empty()) {
            throw EinstellungsFehler("Zeile " + std::to_string(nummer) +
                                     ": erwartet wird Schluessel=Wert, gefunden: " + inhalt);
        }
        werte[schluessel] = ohneRand(inhalt.substr(gleich + 1));
    }
    return werte;
}

std::map<std::string, std::string> leseEinstellungsDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        throw EinstellungsFehler("Die Einstellungsdatei " + pfad + " kann nicht gelesen werden.");
    }
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) {
        throw EinstellungsFehler("Die Einstellungsdatei " + pfad + " kann nicht gelesen werden.");
    }
    try {
        return leseEinstellungsText(inhalt.str());
    } catch (const EinstellungsFehler& fehler) {
        // Puts the path before the line message, as in "x.cfg, Zeile 3: ...".
        throw EinstellungsFehler(pfad + ", " + fehler.what());
    }
}

} // namespace tarq::hoststub
