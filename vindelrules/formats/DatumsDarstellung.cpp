/*
 * Checks the date settings and converts date texts between the internal pattern of a field and the
 * display pattern built from the settings. Both directions take the same path: pair the text with
 * its source pattern, replace unknown parts if asked, read it into a time point, write that in the
 * target pattern and put the markers back. Ranges are split first, and each half takes this path
 * with its own year. The constructor admits separator, range separator and order only together,
 * and the other methods rely on that.
 */
#include "vindelrules/formats/DatumsDarstellung.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/DatumsMuster.h"
#include "vindelrules/formats/TeilbekanntesDatum.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

bool istErlaubteReihenfolge(const std::string& r) {
    static const char* const erlaubt[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
    for (const char* e : erlaubt) {
        if (r == e)
            return true;
    }
    return false;
}

// The constructor calls this only after istErlaubteReihenfolge has accepted the order, so the
// default branch is not reached from there.
DatumsBestandteil bestandteilZuBuchstabe(char c) {
    switch (c) {
    case 'J':
        return DatumsBestandteil::JAHR;
    case 'M':
        return DatumsBestandteil::MONAT;
    case 'T':
        return DatumsBestandteil::TAG;
    default:
        throw std::runtime_error("Unerlaubte Eingabe " + std::string(1, c));
    }
}

// Widens a single pattern letter to two and leaves a pattern that already has the pair alone:
// d/M/yyyy becomes dd/M/yyyy for 'd' and then dd/MM/yyyy for 'M'.
void verdopple(std::string& muster, char buchstabe) {
    const std::string doppelt(2, buchstabe);
    if (muster.find(doppelt) != std::string::npos)
        return;
    std::string ergebnis;
    for (char c : muster) {
        if (c == buchstabe)
            ergebnis += doppelt;
        else
            ergebnis += c;
    }
    muster = ergebnis;
}

} // namespace

DatumsDarstellung::DatumsDarstellung(const Darstellungseinstellungen& einstellungen, int bezugsjahr)
    : datumTrenner(einstellungen.hole("DatumTrenner")),
      datumBereichTrenner(einstellungen.hole("DatumBereichTrenner")), bezugsjahr(bezugsjahr) {
    const std::string& nichtGesetzt = Darstellungseinstellungen::nichtGesetzt();
    const std::string& reihenfolge = einstellungen.hole("DatumReihenfolge");
    // An empty order is a given one and is refused, as it is none of the six permutations.
    if (reihenfolge != nichtGesetzt && !istErlaubteReihenfolge(reihenfolge))
        throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + reihenfolge +
                                                         "' fuer Datumsbestandteile.");
    if (reihenfolge != nichtGesetzt) {
        for (char c : reihenfolge)
            datumReihenfolge.push_back(bestandteilZuBuchstabe(c));
    }
    const std::string& nullenOptional = einstellungen.hole("DatumNullenOptional");
    datumNullenOptional = nullenOptional == "j";

    // The flag above is already false for other texts; this refuses them instead of quietly
    // reading them as "n".
    if (nullenOptional != nichtGesetzt && nullenOptional != "j" && nullenOptional != "n")
        throw UngueltigeDarstellungsInformationException(
            "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullenOptional + "'");
    // The sentinel "null" has four bytes and would fail the length check, so unset separators are
    // kept out. An empty separator passes and gives display patterns such as ddMMyyyy.
    if (datumTrenner != nichtGesetzt) {
        if (datumTrenner == " ")
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
        // Counted in bytes: the date engine takes separators as single bytes.
        if (datumTrenner.size() >= 2)
            throw UngueltigeDarstellungsInformationException(
                "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner + "')");
    }
    if (datumBereichTrenner != nichtGesetzt && datumBereichTrenner.size() != 1)
        throw UngueltigeDarstellungsInformationException(
            "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    // An empty order list stands for an unset order here, since a given order has put three parts
    // into it.
    const bool keinerGesetzt =
        datumTrenner == nichtGesetzt && datumBereichTrenner == nichtGesetzt && datumReihenfolge.empty();
    const bool alleGesetzt =
        datumTrenner != nichtGesetzt && datumBereichTrenner != nichtGesetzt && !datumReihenfolge.empty();
    if (!keinerGesetzt && !alleGesetzt)
        throw UngueltigeDarstellungsInformationException(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' "
            "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
            "Wert spezifiziert werden.");
    // With optional zeros only the separator shows where a number ends: 1112025 could be 1
    // November or 11 January 2025.
    if (datumNullenOptional && (datumTrenner == nichtGesetzt || datumTrenner.empty()))
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // A range is split at its separator, which must therefore not occur inside the two dates.
    if (datumTrenner != nichtGesetzt && datumTrenner == datumBereichTrenner)
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
}

// Walks the configured order and takes only the parts whose letter the internal pattern has,
// joined by the date separator. The internal separators are dropped, a trailing one included:
// "dd.MM." with order TMJ and "." becomes "dd.MM", and with order MTJ and "/" it becomes "MM/dd".
std::string DatumsDarstellung::anzeigeMuster(const std::string& muster) const {
    if (muster.find("HH") != std::string::npos || datumReihenfolge.empty())
        return muster;
    std::string ergebnis;
    bool erstes = true;
    for (const DatumsBestandteil& teil : datumReihenfolge) {
        if (muster.find(teil.buchstabe) == std::string::npos)
            continue;
        // The separator goes before every part but the first one taken, so a skipped part leaves
        // no stray separator.
        if (!erstes)
            ergebnis += datumTrenner;
        erstes = false;
        if (teil == DatumsBestandteil::JAHR)
            ergebnis += "yyyy";
        else if (teil == DatumsBestandteil::MONAT)
            ergebnis += datumNullenOptional ? "M" : "MM";
        else
            ergebnis += datumNullenOptional ? "d" : "dd";
    }
    return ergebnis;
}

bool DatumsDarstellung::tagMonatMitPunkt(const std::string& muster) const {
    // The size test also guards the two index accesses below, as the list is empty when no order
    // is set.
    if (datumTrenner != "." || !istTagMonatOhneJahr(muster) || datumReihenfolge.size() != 3)
        return false;
    // True for TMJ, TJM and JTM, the orders that put the day before the month.
    return datumReihenfolge[0] == DatumsBestandteil::TAG || datumReihenfolge[2] == DatumsBestandteil::MONAT;
}

std::string DatumsDarstellung::anzeigeBereichsTrenner(const std::string& eigenerTrenner) const {
    return datumBereichTrenner != Darstellungseinstellungen::nichtGesetzt() ? datumBereichTrenner
                                                                            : eigenerTrenner;
}

// Works on its own copy of the text and pattern. The trailing separators must be aligned before
// the year is appended, or the year would land behind a doubled separator. The year matters for 29
// February: "29.02" with 2024 is read as 29.02.2024, while without it the parser's default year
// 1970 would refuse the day.
std::string DatumsDarstellung::wandleUm(DatumMitFormat d, const std::string& zielMuster, int jahr) const {
    gleicheTrennerAn(d);
    if (istTagMonatOhneJahr(d.format))
        ergaenzeJahr(d, jahr);
    return formatiereDatum(parseDatumUngeprueft(d), zielMuster);
}

std::string DatumsDarstellung::inIntern(const std::string& wert, const std::string& muster, bool teilbekannt,
                                        int jahr) const {
    DatumMitFormat d{wert, anzeigeMuster(muster)};
    ErsetzungsListe ersetzt;
    // Replacing must come before reading, because the calendar accepts no day or month 0, which is
    // how the markers look. The list filled here is handed to markiereUnbekannte after the
    // conversion, together with the target pattern.
    if (teilbekannt)
        ersetzeUnbekannte(d, ersetzt);
    DatumMitFormat e{wandleUm(d, muster, jahr), muster};
    if (teilbekannt)
        markiereUnbekannte(e, ersetzt);
    return e.wert;
}

std::string DatumsDarstellung::inAnzeige(const std::string& wert, const std::string& muster, bool teilbekannt,
                                         int jahr) const {
    DatumMitFormat d{wert, muster};
    ErsetzungsListe ersetzt;
    if (teilbekannt)
        ersetzeUnbekannte(d, ersetzt);
    // Used both as the target of the conversion and as the pattern of the result, so that markers
    // are put into a text that fits its pattern.
    const std::string anzeige = anzeigeMuster(muster);
    DatumMitFormat e{wandleUm(d, anzeige, jahr), anzeige};
    if (teilbekannt)
        markiereUnbekannte(e, ersetzt);
    return e.wert;
}

std::string DatumsDarstellung::datumInIntern(const std::string& wert, const std::string& muster,
                                             bool teilbekannt) const {
    return inIntern(wert, muster, teilbekannt, bezugsjahr);
}

std::string DatumsDarstellung::datumInAnzeige(const std::string& wert, const std::string& muster,
                                              bool teilbekannt) const {
    return inAnzeige(wert, muster, teilbekannt, bezugsjahr);
}

std::string DatumsDarstellung::bereichInIntern(const std::string& wert, const std::string& muster,
                                               const std::string& eigenerTrenner, int jahresModus) const {
    // The incoming text uses the display separator, the result is joined with the field's own one;
    // bereichInAnzeige does the reverse.
    const std::string trenner = anzeigeBereichsTrenner(eigenerTrenner);
    const auto [beginn, ende] = teileBereich(wert, trenner);
    const std::string anzeige = anzeigeMuster(muster);
    // The years are determined from the whole range before the halves are converted, since a half
    // without a year cannot tell which one it belongs to.
    const auto [jahrBeginn, jahrEnde] =
        bereichsJahre(wert, trenner, anzeige, tagMonatMitPunkt(anzeige), bezugsjahr, jahresModus);
    // Ranges are converted with teilbekannt false, so markers for unknown parts get no special
    // treatment in them.
    return inIntern(beginn, muster, false, jahrBeginn) + eigenerTrenner +
           inIntern(ende, muster, false, jahrEnde);
}

std::string DatumsDarstellung::bereichInAnzeige(const std::string& wert, const std::string& muster,
                                                const std::string& eigenerTrenner, int jahresModus) const {
    const auto [beginn, ende] = teileBereich(wert, eigenerTrenner);
    const auto [jahrBeginn, jahrEnde] =
        bereichsJahre(wert, eigenerTrenner, muster, tagMonatMitPunkt(muster), bezugsjahr, jahresModus);
    return inAnzeige(beginn, muster, false, jahrBeginn) + anzeigeBereichsTrenner(eigenerTrenner) +
           inAnzeige(ende, muster, false, jahrEnde);
}

std::size_t DatumsDarstellung::minAnzeigeLaenge(const std::string& muster) const {
    // Each pattern letter stands for one digit at least, so the pattern's length is the shortest
    // text: 8 for d/M/yyyy.
    return anzeigeMuster(muster).size();
}

std::size_t DatumsDarstellung::maxAnzeigeLaenge(const std::string& muster) const {
    std::string anzeige = anzeigeMuster(muster);
    // The point must be added before the letters are doubled only in the sense that the test needs
    // the unchanged display pattern; "d.M" grows to "d.M." and then to "dd.MM.", which is 6 bytes.
    if (tagMonatMitPunkt(anzeige))
        anzeige += '.';
    verdopple(anzeige, 'd');
    verdopple(anzeige, 'M');
    return anzeige.size();
}

std::size_t DatumsDarstellung::minAnzeigeLaengeBereich(const std::string& muster,
                                                       const std::string& eigenerTrenner) const {
    // Two dates and the separator that the display really uses: with d/M/yyyy and "-" the range
    // takes 17 bytes at least and 21 at most.
    return 2 * minAnzeigeLaenge(muster) + anzeigeBereichsTrenner(eigenerTrenner).size();
}

std::size_t DatumsDarstellung::maxAnzeigeLaengeBereich(const std::string& muster,
                                                       const std::string& eigenerTrenner) const {
    return 2 * maxAnzeigeLaenge(muster) + anzeigeBereichsTrenner(eigenerTrenner).size();
}

} // namespace vindelrules_39_0
