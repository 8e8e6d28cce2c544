/*
 * Checks, converts and compares the values of a date field against one pattern. The constructor
 * derives the reported metadata from the pattern, and getWert hands it out by key. A check
 * completes a local copy of the value, replaces unknown parts where the field allows them, parses
 * the result and then tests the 1900 limit; the first finding ends it. Conversion between internal
 * and displayed form is left to the display information.
 */
#include "vindelrules/formats/FormatDefinitionDatum.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/DatumsMuster.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"
#include "vindelrules/formats/TeilbekanntesDatum.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Formal error numbers of the single date.
constexpr int DATUM_UNGUELTIG = 51;
constexpr int DATUM_VOR_1900 = 52;

// The year a date completed with it may take when the module names no tax year.
constexpr int STANDARD_BEZUGSJAHR = 2000;

std::string teilbekanntName(int art) {
    switch (art) {
    case TagOptional:
        return "TagOptional";
    case MonatOptional:
        return "MonatOptional";
    case JahrOptional:
        return "JahrOptional";
    default:
        return "Bekannt";
    }
}

int vergleicheZeitpunkte(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDatenDatum& daten)
    : feldtyp(std::string("Datum")), muster(daten.muster != nullptr ? daten.muster : ""),
      ab1900(daten.ab1900), teilbekanntArt(daten.teilbekanntArt) {
    // "dd.MM.yyyy" is reported as "TT.MM.JJJJ".
    formatText = replaceChar(replaceChar(muster, 'd', 'T'), 'y', 'J');
    // Quotes only mark a literal and are not part of a value: "yyyy-MM-dd'T'HH:mm:ss" has 21
    // characters and gives the length 19.
    laenge = static_cast<int>(muster.size() - countChar(muster, '\''));
    // A kind outside this range gets no name here, yet pruefe and konvertiere treat it as
    // partially known, since they only compare with Bekannt.
    if (teilbekanntArt >= Bekannt && teilbekanntArt <= JahrOptional)
        teilbekanntArtName = teilbekanntName(teilbekanntArt);
}

std::string FormatDefinitionDatum::angezeigtesMuster(const std::string& p) {
    // Collapsing "dd" first makes "d" and "dd" both appear as "TT"; without it "dd" would become
    // "TTTT". The month works the same way, so "d.M.yyyy" is shown as "TT.MM.JJJJ".
    std::string s = replaceAllCopy(replaceAllCopy(p, "dd", "d"), "d", "TT");
    s = replaceAllCopy(replaceAllCopy(s, "MM", "M"), "M", "MM");
    s = replaceAllCopy(s, "y", "J");
    // Comes last because the month step would otherwise double each M of "AM/PM".
    return replaceAllCopy(s, "a", "AM/PM");
}

int FormatDefinitionDatum::meldeDatumsfehler(const FormatPruefKontext& kontext, const std::string& angezeigt,
                                             int id, std::string_view key) const {
    // The pattern is filled in here, "<fieldName>" only later by meldeFormatFehler.
    const std::string text =
        replaceAllCopy(formalerFehlertext(id, kontext.alternativeTexte), getFormatPlatzhalter(), angezeigt);
    return meldeFormatFehler(key, text, kontext);
}

// The year of the metadata wins over that of the display. The choice decides about 29 February:
// completed with the default 2000, a leap year, it exists; with 2023 it does not.
int FormatDefinitionDatum::bezugsjahr(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) {
    if (meta != nullptr)
        return meta->getVZJahr();
    if (kontext.darstellung != nullptr)
        return kontext.darstellung->getDatumsDarstellung().getBezugsjahr();
    return STANDARD_BEZUGSJAHR;
}

// Answers 0 for a valid date, otherwise the number that reporting the first finding gives.
int FormatDefinitionDatum::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
    if (kontext.logger != nullptr && kontext.logger->isDebugEnabled())
        kontext.logger->debug("Validiere Datum <###> .");
    const DarstellungsInformation* dar = kontext.darstellung;
    const std::string anzeige = dar != nullptr ? dar->anzeigeMuster(muster) : muster;

    // The pattern as shown (angezeigtesMuster) is only written for a finding.
    DatumMitFormat d{kontext.wert, anzeige};
    // Changes d in place, so it must run before the text is taken apart or parsed.
    bereiteVor(d, muster, dar != nullptr && dar->tagMonatMitPunkt(muster), bezugsjahr(kontext, meta));
    if (teilbekanntArt != Bekannt) {
        // A text that does not fit the pattern is reported as a format error before the rules of
        // the partially known kind are applied.
        if (!istZerlegbar(d))
            return meldeDatumsfehler(kontext, angezeigtesMuster(anzeige), DATUM_UNGUELTIG,
                                     IFormaleFehlerConstants::datumFormatFalsch);
        const int id = teilbekanntFehler(d, teilbekanntArt);
        if (id != 0)
            return meldeFormatFehler(IFormaleFehlerConstants::datumFalsch,
                                     formalerFehlertext(id, kontext.alternativeTexte), kontext);
        // The list of replacements is not used further; the check goes on with d.
        ErsetzungsListe ersetzt;
        ersetzeUnbekannte(d, ersetzt);
    }
    boost::posix_time::ptime zeitpunkt;
    // Only std::runtime_error counts as an invalid date. The std::invalid_argument that reporting
    // throws without a sink or occurrence is no runtime_error and reaches the caller.
    try {
        zeitpunkt = parseDatum(d);
    } catch (const std::runtime_error&) {
        return meldeDatumsfehler(kontext, angezeigtesMuster(anzeige), DATUM_UNGUELTIG,
                                 IFormaleFehlerConstants::datumFormatFalsch);
    }
    // 31.12.1899 is a finding, 01.01.1900 is not. The date parsed, so the key is datumFalsch and
    // not the one for a wrong format.
    if (ab1900 && zeitpunkt.date().year() <= 1899)
        return meldeDatumsfehler(kontext, angezeigtesMuster(anzeige), DATUM_VOR_1900,
                                 IFormaleFehlerConstants::datumFalsch);
    return 0;
}

const boost::any& FormatDefinitionDatum::getWert(const std::string& schluessel) const {
    // One length serves as both limits, as a value is expected to be as long as its pattern
    // without quotes.
    if (schluessel == "MinLaenge" || schluessel == "MaxLaenge")
        return laenge;
    if (schluessel == "Feldtyp")
        return feldtyp;
    if (schluessel == "Format")
        return formatText;
    if (schluessel == "TeilBekanntArt")
        return teilbekanntArtName;
    return keinWert;
}

std::string FormatDefinitionDatum::nullWert(const IMetaDataValidierung*,
                                            const Darstellungseinstellungen&) const {
    return std::string();
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert,
                                               const DarstellungsInformation* darstellung, bool inAnzeige,
                                               const IDefdatenSteuernummer*) const {
    // Without display information the value stays in the form in which it came.
    if (wert.empty() || darstellung == nullptr)
        return wert;
    const bool teilbekannt = teilbekanntArt != Bekannt;
    return inAnzeige ? darstellung->datumInAnzeige(wert, muster, teilbekannt)
                     : darstellung->datumInIntern(wert, muster, teilbekannt);
}

int FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    // Compares instants, not characters: for "01.02.2020" and "15.01.2020" the answer is 1, though
    // the first text sorts earlier. Both values are read in the internal pattern.
    return vergleicheZeitpunkte(parseTeilbekannt({a, muster}), parseTeilbekannt({b, muster}));
}

} // namespace vindelrules_39_0
