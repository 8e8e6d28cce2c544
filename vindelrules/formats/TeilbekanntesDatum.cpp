/*
 * Works on dates kept as a text with its pattern, in which day, month or year may be unknown. A
 * part is located through the pattern: by piece number when the pattern has a separator, by
 * character position when it has none. Reading, recognising and overwriting a part build on this,
 * and the marker check, the filling of gaps and the ordering instant build on those. Ranges are
 * split first, then given their years, then prepared part by part. Nothing is kept between calls;
 * a caller that wants replaced markers back must keep the list that ersetzeUnbekannte filled.
 */
#include "vindelrules/formats/TeilbekanntesDatum.h"

#include "vindelrules/formats/DatumsMuster.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <stdexcept>

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace {

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and the empty text gives one empty
// piece. Piece numbers of value and pattern therefore stay comparable, and verbinde restores the
// text exactly.
std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> stuecke(1);
    for (char c : text) {
        if (c == trenner)
            stuecke.emplace_back();
        else
            stuecke.back() += c;
    }
    return stuecke;
}

std::string verbinde(const std::vector<std::string>& stuecke, char trenner) {
    std::string text;
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        if (i > 0)
            text += trenner;
        text += stuecke[i];
    }
    return text;
}

bool hat(const std::string& format, char buchstabe) {
    return format.find(buchstabe) != std::string::npos;
}

// The index of the first piece of the pattern that holds the part's letter.
std::size_t stueckIndex(const DatumMitFormat& d, const DatumsBestandteil& teil, char trenner) {
    const std::vector<std::string> muster = teile(d.format, trenner);
    for (std::size_t k = 0; k < muster.size(); ++k) {
        if (hat(muster[k], teil.buchstabe))
            return k;
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + d.format + ", " + std::string(1, trenner));
}

// The day in d must already be readable, because the whole date is parsed to find its month;
// callers put 01 there first. 01.02.2020 gives "29".
std::string letzterTagText(const DatumMitFormat& d) {
    const greg::date datum = parseDatumUngeprueft(d).date();
    return std::to_string(static_cast<int>(datum.end_of_month().day()));
}

} // namespace

std::string bestandteilText(const DatumMitFormat& d, const DatumsBestandteil& teil) {
    if (!hat(d.format, teil.buchstabe))
        return std::string();
    const std::string trenner = ersterTrenner(d.format);
    // Without a separator the value must line up with the pattern character by character: in
    // "ddMMyyyy" the M stands at 2 to 3, so 01052020 gives "05". A value that ends within the part
    // gives a shortened text.
    if (trenner.empty()) {
        const std::string::size_type erste = d.format.find(teil.buchstabe);
        const std::string::size_type letzte = d.format.rfind(teil.buchstabe);
        if (erste >= d.wert.size())
            return std::string();
        return d.wert.substr(erste, letzte - erste + 1);
    }
    const std::size_t k = stueckIndex(d, teil, trenner[0]);
    const std::vector<std::string> werte = teile(d.wert, trenner[0]);
    return k < werte.size() ? werte[k] : std::string();
}

// The marker must match exactly: a day "0" is not unknown, and teilbekanntFehler reports it
// separately.
bool istUnbekannt(const DatumMitFormat& d, const DatumsBestandteil& teil) {
    return hat(d.format, teil.buchstabe) && bestandteilText(d, teil) == teil.unbekanntMarke;
}

bool istJahrUnbekannt(const DatumMitFormat& d) {
    return istUnbekannt(d, DatumsBestandteil::JAHR);
}

bool ersetzeBestandteil(DatumMitFormat& d, const DatumsBestandteil& teil, const std::string& text) {
    if (!hat(d.format, teil.buchstabe))
        return false;
    const std::string vorher = d.wert;
    const std::string trenner = ersterTrenner(d.format);
    if (trenner.empty()) {
        const std::string::size_type erste = d.format.find(teil.buchstabe);
        // The length of the new text, not that of the part, decides how many characters are
        // overwritten. The text must be as wide as the part, or it leaves a remainder or runs into
        // the next one.
        if (erste + text.size() > d.wert.size())
            return false;
        d.wert.replace(erste, text.size(), text);
    } else {
        const std::size_t k = stueckIndex(d, teil, trenner[0]);
        std::vector<std::string> werte = teile(d.wert, trenner[0]);
        if (k >= werte.size())
            return false;
        werte[k] = text;
        d.wert = verbinde(werte, trenner[0]);
    }
    // Writing the text that is already there counts as no change and answers false.
    return d.wert != vorher;
}

bool ersetzeWennUnbekannt(DatumMitFormat& d, const DatumsBestandteil& teil, const std::string& text) {
    return istUnbekannt(d, teil) && ersetzeBestandteil(d, teil, text);
}

// The list is appended to, not cleared. The year 2000 is a leap year, so 29.02.0000 becomes the
// existing day 29.02.2000.
void ersetzeUnbekannte(DatumMitFormat& d, ErsetzungsListe& liste) {
    if (ersetzeWennUnbekannt(d, DatumsBestandteil::TAG, "01"))
        liste.push_back(DatumsBestandteil::TAG);
    if (ersetzeWennUnbekannt(d, DatumsBestandteil::MONAT, "01"))
        liste.push_back(DatumsBestandteil::MONAT);
    if (ersetzeWennUnbekannt(d, DatumsBestandteil::JAHR, "2000"))
        liste.push_back(DatumsBestandteil::JAHR);
}

// The pattern must still hold the recorded parts in their places; the marker overwrites whatever
// stands there by now, so 01.05.2020 with a recorded day becomes 00.05.2020 again.
void markiereUnbekannte(DatumMitFormat& d, const ErsetzungsListe& liste) {
    for (const DatumsBestandteil& teil : liste)
        ersetzeBestandteil(d, teil, teil.unbekanntMarke);
}

// The first matching test decides, so combined errors come before the single ones they contain:
// with MonatOptional, 0.00.2020 gives 61 and not 60. A single "0" is never a valid marker.
int teilbekanntFehler(const DatumMitFormat& d, int art) {
    const std::string jahr = bestandteilText(d, DatumsBestandteil::JAHR);
    const std::string monat = bestandteilText(d, DatumsBestandteil::MONAT);
    const std::string tag = bestandteilText(d, DatumsBestandteil::TAG);
    const bool y0 = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (art) {
    case Bekannt:
        return 0;
    case TagOptional:
        if (d0)
            return 60;
        if (m0)
            return 54;
        if (m00)
            return 53;
        if (y0)
            return 55;
        return 0;
    case MonatOptional:
        if (d0 && m00)
            return 61;
        if (d0)
            return 60;
        if (m0 && d00)
            return 59;
        if (m0)
            return 57;
        // An unknown month requires an unknown day: 05.00.2020 gives 56, while 00.00.2020 passes.
        if (m00 && !d00)
            return 56;
        if (y0)
            return 55;
        return 0;
    case JahrOptional:
        // An unknown year requires month and day to be unknown too: 00.05.0000 fails here and
        // 05.00.0000 in the next test, while 00.00.0000 passes.
        if (y0 && !m00 && !m0)
            return 58;
        if (y0 && !d00 && !d0)
            return 58;
        if (d0 && (m00 || m0))
            return 61;
        if (d0)
            return 60;
        if (m0 && d00 && y0)
            return 62;
        if (m0 && d00)
            return 59;
        if (m0)
            return 57;
        if (m00 && !d00)
            return 56;
        return 0;
    default:
        throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(art));
    }
}

pt::ptime parseTeilbekannt(const DatumMitFormat& d) {
    // Patterns with an hour are parsed as they are, without any treatment of markers.
    if (hat(d.format, 'H'))
        return parseDatumUngeprueft(d);
    const datumPartsList werte = zerlegeDatum(d);
    if (werte.empty())
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    auto wert = [&werte](char buchstabe, int vorgabe) {
        auto it = werte.find(buchstabe);
        return it == werte.end() ? vorgabe : static_cast<int>(it->second);
    };
    int tag = wert('d', 1);
    int monat = wert('M', 1);
    int jahr = wert('y', 1970);
    // n is 4 for a fully known date and drops by one for each part that is unknown or absent from
    // the pattern; it later sets the distance from midnight.
    int n = 4;
    if (!hat(d.format, 'y') || istUnbekannt(d, DatumsBestandteil::JAHR)) {
        // A date without a year orders after dates of earlier known years. 4000 is a leap year, so
        // an unknown day in February becomes the 29th.
        jahr = 4000;
        n = 3;
    }
    if (!hat(d.format, 'M') || istUnbekannt(d, DatumsBestandteil::MONAT)) {
        monat = 12;
        --n;
    }
    // Month and year must be settled before this step, since the last day depends on both:
    // 00.02.2021 becomes 28, 00.00.2021 becomes 31 December.
    if (!hat(d.format, 'd') || istUnbekannt(d, DatumsBestandteil::TAG)) {
        tag = tageImMonat(monat, jahr);
        --n;
    }
    const pt::ptime zeitpunkt = datumAusTeilen(tag, monat, jahr);
    if (zeitpunkt.is_not_a_date_time())
        throw std::runtime_error("ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute "
                                 "und Sekunde sind ungueltig.");
    if (n == 4)
        return zeitpunkt;
    // The end of the last possible day, a few milliseconds before the next day begins; the less
    // is known, the earlier, so that 00.00.2020 orders before 00.12.2020 and both before
    // 01.01.2021.
    return zeitpunkt + pt::hours(24) - pt::milliseconds(4 - n);
}

void ergaenzeMitBereichsteil(DatumMitFormat& d, const DatumBereichTeil& teil) {
    // The month comes first, because the last day of the range's end depends on it.
    ersetzeWennUnbekannt(d, DatumsBestandteil::MONAT, teil.getMonatsText());
    if (istUnbekannt(d, DatumsBestandteil::TAG)) {
        // letzterTagText cannot work from the marker, so the day becomes 01 before the end is
        // looked up: 00.02.2020 turns into 01.02.2020 and then 29.02.2020.
        ersetzeBestandteil(d, DatumsBestandteil::TAG, "01");
        if (teil == DatumBereichTeil::ENDE)
            ersetzeBestandteil(d, DatumsBestandteil::TAG, letzterTagText(d));
    }
}

void ergaenzeFehlendeTeile(DatumMitFormat& d, const DatumBereichTeil& teil) {
    if (hat(d.format, 'H'))
        return;
    const std::string trenner = ersterTrenner(d.format);
    // Each missing part is put in front, month before day, which yields the order day, month,
    // rest. For the end, 2021 with "yyyy" becomes 122021 with "MMyyyy", then 31122021 with
    // "ddMMyyyy".
    if (!hat(d.format, 'M')) {
        d.format = "MM" + trenner + d.format;
        d.wert = teil.getMonatsText() + trenner + d.wert;
    }
    if (!hat(d.format, 'd')) {
        std::string tag = "01";
        // A temporary date with day 01 supplies the month's last day; d itself is not touched
        // until the day is known.
        if (teil == DatumBereichTeil::ENDE)
            tag = letzterTagText(DatumMitFormat{"01" + trenner + d.wert, "dd" + trenner + d.format});
        d.format = "dd" + trenner + d.format;
        d.wert = tag + trenner + d.wert;
    }
}

pt::ptime parseMitJahr(DatumMitFormat d, int jahr) {
    try {
        ergaenzeJahr(d, jahr);
        return parseDatumUngeprueft(d);
    } catch (...) {
        return pt::ptime(pt::not_a_date_time);
    }
}

pt::ptime parseMitErgaenzung(DatumMitFormat d, const DatumBereichTeil& teil, int jahr) {
    try {
        // The year must be completed first, since the last day of February depends on it. d is a
        // copy, so the caller's date keeps its text and pattern.
        ergaenzeJahr(d, jahr);
        ergaenzeFehlendeTeile(d, teil);
        return parseDatumUngeprueft(d);
    } catch (...) {
        return pt::ptime(pt::not_a_date_time);
    }
}

std::pair<std::string, std::string> teileBereich(const std::string& text, const std::string& trenner) {
    if (trenner.empty()) {
        // For an odd length the second half is one character longer; 0101202031122020 splits
        // evenly into 01012020 and 31122020.
        const std::size_t haelfte = text.size() / 2;
        return {text.substr(0, haelfte), text.substr(haelfte)};
    }
    const std::string::size_type pos = text.find(trenner);
    // A single date thus serves as a range that begins and ends on the same day.
    if (pos == std::string::npos)
        return {text, text};
    return {text.substr(0, pos), text.substr(pos + trenner.size())};
}

std::pair<int, int> bereichsJahre(const std::string& text, const std::string& trenner,
                                  const std::string& format, bool angleichen, int jahr, int jahresModus) {
    int jahrBeginn = jahr;
    int jahrEnde = jahr;
    if (jahresModus != 0) {
        const auto [text1, text2] = teileBereich(text, trenner);
        DatumMitFormat beginn{text1, format};
        DatumMitFormat ende{text2, format};
        // Any leap year serves to compare day-and-month dates; 29.02. must parse.
        bereiteVor(beginn, format, angleichen, 2000);
        bereiteVor(ende, format, angleichen, 2000);
        try {
            // The strict comparison leaves equal dates in the same year. With jahr 2020, a range
            // from 15.12. to 15.01. runs backwards: mode 1 gives 2020 and 2021, mode 2 gives 2019
            // and 2020.
            if (parseDatum(ende) < parseDatum(beginn)) {
                if (jahresModus == 2)
                    jahrBeginn = jahr - 1;
                else if (jahresModus == 1)
                    jahrEnde = jahr + 1;
            }
        } catch (const std::runtime_error&) {
            // A part that cannot be read leaves the years as they are.
        }
    }
    return {jahrBeginn, jahrEnde};
}

std::pair<DatumMitFormat, DatumMitFormat> zerlegeBereich(const std::string& text, const std::string& trenner,
                                                         const std::string& format, bool angleichen, int jahr,
                                                         int jahresModus) {
    // bereichsJahre prepares copies of its own with the year 2000, so the text is split again here
    // and prepared with the final years.
    const auto [jahrBeginn, jahrEnde] = bereichsJahre(text, trenner, format, angleichen, jahr, jahresModus);
    const auto [text1, text2] = teileBereich(text, trenner);
    DatumMitFormat beginn{text1, format};
    DatumMitFormat ende{text2, format};
    bereiteVor(beginn, format, angleichen, jahrBeginn);
    bereiteVor(ende, format, angleichen, jahrEnde);
    return {beginn, ende};
}

} // namespace vindelrules_39_0
