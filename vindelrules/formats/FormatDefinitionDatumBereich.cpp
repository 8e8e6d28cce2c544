/*
 * Checks, converts and orders a date range held as one text: two dates joined by a separator. The
 * constructor gives the base class a single-date record of the kind Bekannt and then sets the
 * base's property fields again, so that they describe the whole range. The check works on the text
 * as the presentation shows it, with pattern and separator taken from there, and compares the two
 * dates only after both have been parsed. Ordering, in contrast, splits by the format's own
 * separator and so expects internal texts.
 */
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/DatumsMuster.h"
#include "vindelrules/formats/TeilbekanntesDatum.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Formal error numbers of the date range.
constexpr int BEREICH_UNGUELTIG = 63;
constexpr int BEREICH_RUECKWAERTS = 64;
constexpr int BEREICH_VOR_1900 = 65;

std::string text(const char* t) {
    return t != nullptr ? std::string(t) : std::string();
}

} // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDatenDatumBereich& daten)
    : FormatDefinitionDatum(FormatDatenDatum{daten.muster, daten.ab1900, Bekannt}),
      trenner(text(daten.trenner)), jahresModus(daten.jahresModus) {
    // For dd.MM.yyyy and a separator "-" this gives 10 + 1 + 10 = 21 for the length and
    // TT.MM.JJJJ-TT.MM.JJJJ for the shown format.
    const std::string bereich = muster + trenner + muster;
    feldtyp = std::string("DatumBereich");
    formatText = replaceChar(replaceChar(bereich, 'd', 'T'), 'y', 'J');
    laenge = static_cast<int>(bereich.size());
    teilbekanntArtName = boost::any();
}

int FormatDefinitionDatumBereich::pruefe(const FormatPruefKontext& kontext,
                                         const IMetaDataValidierung* meta) const {
    const DarstellungsInformation* dar = kontext.darstellung;
    const std::string anzeige = dar != nullptr ? dar->anzeigeMuster(muster) : muster;
    const std::string anzeigeTrenner = dar != nullptr ? dar->anzeigeBereichsTrenner(trenner) : trenner;
    // The pattern as shown in a finding is only written when there is one.
    const auto angezeigt = [&] { return angezeigtesMuster(anzeige + anzeigeTrenner + anzeige); };
    const std::string& v = kontext.wert;

    // Tested before the split, so that a missing separator gets its own key; it shares error id 63
    // with the unreadable halves.
    if (v.find(anzeigeTrenner) == std::string::npos)
        return meldeDatumsfehler(kontext, angezeigt(), BEREICH_UNGUELTIG,
                                 IFormaleFehlerConstants::datumBereichTrennerFehlt);
    const auto teile = teileBereich(v, anzeigeTrenner);
    // With the separator "-", the text "-31.12.2020" has a separator but no begin and ends here.
    if (teile.first.empty() || teile.second.empty())
        return meldeDatumsfehler(kontext, angezeigt(), BEREICH_UNGUELTIG,
                                 IFormaleFehlerConstants::datumBereichFormatFalsch);
    // Pattern and separator are those of the display form, matching the text under check; the
    // reference year and jahresModus go along for halves written without a full year.
    const auto daten =
        zerlegeBereich(v, anzeigeTrenner, anzeige, dar != nullptr && dar->tagMonatMitPunkt(muster),
                       bezugsjahr(kontext, meta), jahresModus);
    boost::posix_time::ptime beginn;
    boost::posix_time::ptime ende;
    try {
        beginn = parseDatum(daten.first);
        ende = parseDatum(daten.second);
    } catch (const std::runtime_error&) {
        return meldeDatumsfehler(kontext, angezeigt(), BEREICH_UNGUELTIG,
                                 IFormaleFehlerConstants::datumBereichFormatFalsch);
    }
    // A range that begins and ends on the same day passes, since only an end strictly before the
    // begin is refused.
    if (ende < beginn)
        return meldeDatumsfehler(kontext, angezeigt(), BEREICH_RUECKWAERTS,
                                 IFormaleFehlerConstants::datumBereichNichtGueltig);
    // Testing the begin is enough: the end is not earlier at this point, so an end before 1900
    // implies a begin before 1900. The year 1900 itself passes.
    if (ab1900 && beginn.date().year() < 1900)
        return meldeDatumsfehler(kontext, angezeigt(), BEREICH_VOR_1900,
                                 IFormaleFehlerConstants::datumBereichDatumFalsch);
    return 0;
}

const boost::any& FormatDefinitionDatumBereich::getWert(const std::string& schluessel) const {
    if (schluessel == "TeilBekanntArt")
        return keinWert;
    return FormatDefinitionDatum::getWert(schluessel);
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation* darstellung,
                                                      bool inAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung == nullptr)
        return wert;
    return inAnzeige ? darstellung->bereichInAnzeige(wert, muster, trenner, jahresModus)
                     : darstellung->bereichInIntern(wert, muster, trenner, jahresModus);
}

// Ranges with the same begin compare as equal whatever their ends. A begin that does not fit the
// pattern makes the base's comparison throw.
int FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::vergleiche(teileBereich(a, trenner).first, teileBereich(b, trenner).first);
}

} // namespace vindelrules_39_0
