/*
 * Rewrites a date text from one letter-coded format into another by cutting and pasting
 * characters; whether the day or month exists is not checked. The target's field type picks the
 * target format, which then serves as a template: its letter groups for day, month and year are
 * replaced in that order by pieces of the value, each cut where its letter first stands in the
 * source format. The year is read as a number just for FOLGE_JAHR.
 */
#include "vindelrules/formats/WertTransformationDatum.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"

#include <boost/lexical_cast.hpp>

#include <exception>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

int jahrAlsZahl(const std::string& jahr, const std::string& wert) {
    try {
        return leseGanzzahl(jahr);
    } catch (const boost::bad_lexical_cast&) {
        throw std::runtime_error("Das Jahr '" + jahr + "' des Datums '" + wert + "' ist keine Zahl.");
    }
}

// The two-digit form of a year text: its last two characters (all of a shorter text).
std::string zweistellig(const std::string& jahr) {
    return jahr.size() > 2 ? jahr.substr(jahr.size() - 2) : jahr;
}

} // namespace

WertTransformationDatum::WertTransformationDatum()
    : WertTransformation(grundartenUnd({Konvertierungsart::FOLGE_JAHR})) {}

std::string WertTransformationDatum::transformiereWert(const std::string& wert,
                                                       const KonvertierungsInformation& info,
                                                       const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string& typ = textWert(ziel, "Feldtyp");
    if (typ == "Datum")
        return konvertiereDatum(wert, info, textWert(quelle, "Format"), textWert(ziel, "Format"));
    // MM.JJ has no T, so a source format without a day works here too.
    if (typ == "DATUM_MMJJ")
        return konvertiereDatum(wert, info, textWert(quelle, "Format"), "MM.JJ");
    if (typ == "DATUM_TTMMJJ")
        return konvertiereDatum(wert, info, textWert(quelle, "Format"), "TT.MM.JJ");
    return wert;
}

std::string WertTransformationDatum::konvertiereDatum(const std::string& wert,
                                                      const KonvertierungsInformation& info,
                                                      const std::string& quellFormat,
                                                      const std::string& zielFormat) {
    std::string ergebnis = zielFormat;
    if (zielFormat.find('T') != std::string::npos)
        ergebnis = replaceAllCopy(ergebnis, "TT", extrahiereDatumsteil(wert, quellFormat, "T", 2));
    if (zielFormat.find('M') != std::string::npos)
        ergebnis = replaceAllCopy(ergebnis, "MM", extrahiereDatumsteil(wert, quellFormat, "M", 2));
    if (zielFormat.find('J') != std::string::npos) {
        std::string jahr = extrahiereDatumsteil(wert, quellFormat, "J", 4);
        if (info.konvertierungsart == Konvertierungsart::FOLGE_JAHR && jahr != "0000") {
            // The 29 is replaced while the year is still letters in the template: 29.02.2028
            // becomes "28.02.JJJJ" and then "28.02.2029". With the year filled in first, its own
            // 29 would turn into 28 as well.
            const int y = jahrAlsZahl(jahr, wert);
            // The following year has no 29 February.
            if (istSchaltjahr(y) && extrahiereDatumsteil(wert, quellFormat, "M", 2) == "02")
                ergebnis = replaceAllCopy(ergebnis, "29", "28");
            jahr = std::to_string(y + 1);
        }
        // JJJJ has to be ruled out first, because replacing JJ inside it would hit twice and write
        // 2024 as "2424".
        if (zielFormat.find("JJJJ") == std::string::npos)
            ergebnis = replaceAllCopy(ergebnis, "JJ", zweistellig(jahr));
        else
            ergebnis = replaceAllCopy(ergebnis, "JJJJ", jahr);
    }
    return ergebnis;
}

std::string WertTransformationDatum::extrahiereDatumsteil(const std::string& wert,
                                                          const std::string& quellFormat,
                                                          const std::string& buchstabe, std::size_t breite) {
    // In TT.MM.JJJJ the letters T, M and J are found at 0, 3 and 6, so the value must be laid out
    // exactly like its format.
    const std::size_t position = quellFormat.find(buchstabe);
    if (position == std::string::npos)
        throw std::exception();
    return position < wert.size() ? wert.substr(position, breite) : std::string();
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool WertTransformationDatum::istSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

} // namespace vindelrules_39_0
