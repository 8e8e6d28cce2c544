/*
 * Sets the starting values of a validation mode and prints a mode as one XML-like element. The
 * stream operator goes through alsText, which joins the two name lookups and the formatted
 * reference date; an unknown number or a special time leaves its attribute empty.
 */
#include "vindelrules/formats/ValidierungsModus.h"

#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <ostream>

namespace vindelrules_39_0 {

namespace {

// Two digits with a leading zero below 10.
std::string zweistellig(int zahl) {
    return (zahl < 10 ? "0" : "") + std::to_string(zahl);
}

// Special values such as not-a-date have no calendar day to take apart and give the empty text.
// The time of day is dropped.
std::string datumsText(const boost::posix_time::ptime& zeit) {
    if (zeit.is_special())
        return std::string();
    const boost::gregorian::date tag = zeit.date();
    return zweistellig(tag.day()) + "." + zweistellig(tag.month()) + "." + std::to_string(tag.year());
}

} // namespace

ValidierungsModus::ValidierungsModus() {
    const boost::posix_time::ptime jetzt = RuntimeClock::localNow();
    // total_seconds leaves out the fraction, so 13:45:10.9 becomes 13:45:10.
    aktuellesDatumFuerTest = boost::posix_time::ptime(
        jetzt.date(), boost::posix_time::seconds(jetzt.time_of_day().total_seconds()));
}

std::string ValidierungsModus::pruefungsartName(int art) {
    switch (art) {
    case Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG:
        return "nurFormalOhnePflichtFeldPruefung";
    case Pruefungsart::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN:
        return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
    case Pruefungsart::GESAMT_PRUEFUNG:
        return "gesamtPruefung";
    default:
        return std::string();
    }
}

std::string ValidierungsModus::regelartName(int art) {
    switch (art) {
    case Regelart::FEHLER:
        return "FEHLER";
    case Regelart::HINWEIS:
        return "HINWEIS";
    case Regelart::ALLE:
        return "ALLE";
    default:
        return std::string();
    }
}

// No escaping is needed, because the inserted texts are fixed names or digits and dots.
std::string ValidierungsModus::alsText() const {
    return "<Modus pruefungsart=\"" + pruefungsartName(pruefungsart) + "\" regelart=\"" +
           regelartName(regelart) + "\" aktuellesDatumFuerTest=\"" + datumsText(aktuellesDatumFuerTest) +
           "\"/>";
}

std::ostream& operator<<(std::ostream& out, const ValidierungsModus& modus) {
    return out << modus.alsText();
}

} // namespace vindelrules_39_0
