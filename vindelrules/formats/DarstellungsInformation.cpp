/*
 * Reads the presentation settings of a check once and answers later questions from the stored
 * results. The constructor copies the settings, lets the date part check its own keys, then checks
 * the decimal separator and reads the flags; a bad setting throws, so no half-checked object
 * exists. The date conversions go to the date part when at least one setting is given and hand the
 * text back otherwise. Separator and length questions go there in either case.
 */
#include "vindelrules/formats/DarstellungsInformation.h"

#include "vindelrules/common/VindelRulesExceptions.h"

namespace vindelrules_39_0 {

// Members are built in the order of their declaration, so the date part reads from the finished
// copy einstellungen_, and a bad date setting throws before the decimal separator is looked at.
DarstellungsInformation::DarstellungsInformation(char standardDezimalTrenner,
                                                 const Darstellungseinstellungen& einstellungen,
                                                 int bezugsjahr)
    : einstellungen_(einstellungen), datumsDarstellung_(einstellungen_, bezugsjahr),
      standardDezimalTrenner_(standardDezimalTrenner), dezimalTrenner_(standardDezimalTrenner) {
    // A missing setting leaves the default separator in place. A given one must be exactly a point
    // or a comma; an empty text throws too, so trenner[0] below has a character to take.
    if (einstellungen_.enthaelt("DezimalTrenner")) {
        const std::string& trenner = einstellungen_.hole("DezimalTrenner");
        if (trenner != "." && trenner != ",")
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                             "' in Darstellungsinformation.");
        dezimalTrenner_ = trenner[0];
        dezimalTrennerGesetzt_ = true;
    }
    wertWahr_ = einstellungen_.hole("WertWahr");
    wertFalsch_ = einstellungen_.hole("WertFalsch");
    // Only the exact text "j" switches a conversion on; "J", "n" or a missing setting leave it
    // off.
    konvertiereSteuernummer_ = einstellungen_.hole("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = einstellungen_.hole("KonvertiereEnumerationen") == "j";
}

std::string DarstellungsInformation::datumInIntern(const std::string& wert, const std::string& muster,
                                                   bool teilbekannt) const {
    // A setting that has nothing to do with dates switches the conversion on as well. Without a
    // date order the pattern stays the same, but the text is still read and written anew, so an
    // unreadable one throws.
    return konvertiertDatum() ? datumsDarstellung_.datumInIntern(wert, muster, teilbekannt) : wert;
}

std::string DarstellungsInformation::datumInAnzeige(const std::string& wert, const std::string& muster,
                                                    bool teilbekannt) const {
    return konvertiertDatum() ? datumsDarstellung_.datumInAnzeige(wert, muster, teilbekannt) : wert;
}

std::string DarstellungsInformation::bereichInIntern(const std::string& wert, const std::string& muster,
                                                     const std::string& eigenerTrenner,
                                                     int jahresModus) const {
    return konvertiertDatum() ? datumsDarstellung_.bereichInIntern(wert, muster, eigenerTrenner, jahresModus)
                              : wert;
}

std::string DarstellungsInformation::bereichInAnzeige(const std::string& wert, const std::string& muster,
                                                      const std::string& eigenerTrenner,
                                                      int jahresModus) const {
    return konvertiertDatum() ? datumsDarstellung_.bereichInAnzeige(wert, muster, eigenerTrenner, jahresModus)
                              : wert;
}

std::string DarstellungsInformation::anzeigeMuster(const std::string& muster) const {
    return konvertiertDatum() ? datumsDarstellung_.anzeigeMuster(muster) : muster;
}

bool DarstellungsInformation::tagMonatMitPunkt(const std::string& muster) const {
    // No check for settings is needed: an unset separator is held as "null", which is not a point,
    // so the answer is false.
    return datumsDarstellung_.tagMonatMitPunkt(muster);
}

std::string DarstellungsInformation::anzeigeBereichsTrenner(const std::string& eigenerTrenner) const {
    return datumsDarstellung_.anzeigeBereichsTrenner(eigenerTrenner);
}

std::size_t DarstellungsInformation::minAnzeigeLaenge(const std::string& muster) const {
    return datumsDarstellung_.minAnzeigeLaenge(muster);
}

std::size_t DarstellungsInformation::maxAnzeigeLaenge(const std::string& muster) const {
    return datumsDarstellung_.maxAnzeigeLaenge(muster);
}

std::size_t DarstellungsInformation::minAnzeigeLaengeBereich(const std::string& muster,
                                                             const std::string& eigenerTrenner) const {
    return datumsDarstellung_.minAnzeigeLaengeBereich(muster, eigenerTrenner);
}

std::size_t DarstellungsInformation::maxAnzeigeLaengeBereich(const std::string& muster,
                                                             const std::string& eigenerTrenner) const {
    return datumsDarstellung_.maxAnzeigeLaengeBereich(muster, eigenerTrenner);
}

const char* dezimalTrennerRegex(int index) {
    // The point is escaped because it would match any character in a regular expression; the comma
    // has no special meaning there.
    return index == 0 ? "\\." : ",";
}

} // namespace vindelrules_39_0
