#pragma once

#include "vindelrules/common/Pattern.h"
#include "vindelrules/formats/DatumMitFormat.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The date engine of the runtime: every date pattern of a field format ("dd.MM.yyyy",
// "dd.MM.", "yyyy-MM-dd'T'HH:mm:ss") is read, matched, taken apart and written back here.
// Pattern letters: d day, M month, y year, H hour, m minute, s second; the quoted "'T'" is a
// literal T; every other character is a literal separator. None of the functions keeps state but
// what zerlegeDatum derives once from each pattern text (its letters, separators and expression).

namespace vindelrules_39_0 {

// The numbers of a date text by pattern letter; a letter the pattern lacks is absent. An empty
// map means that the text does not fit its pattern.
using datumPartsList = std::map<char, std::uint16_t>;

// Gregorian leap year: divisible by 400, or by 4 and not by 100.
bool istSchaltjahr(int jahr);
// Days of the month (1 to 12) in the year; 0 for any other month.
int tageImMonat(int monat, int jahr);

// The literal characters of the pattern, in order.
std::vector<char> musterTrenner(const std::string& muster);
// The first character that is not M, d or y, as a one-character text; empty when there is none.
std::string ersterTrenner(const std::string& muster);
// The pattern letters in the order in which their tokens stand in the pattern.
std::vector<char> musterBuchstaben(const std::string& muster);
// The regular expression that a text of the pattern matches as a whole; every separator is
// matched as any single character and compared afterwards by zerlegeDatum.
Pattern musterAlsRegex(const std::string& muster);

datumPartsList zerlegeDatum(const DatumMitFormat& d);
bool istZerlegbar(const DatumMitFormat& d);
// Every present part lies in its range (day by the month's length, years 1400 to 9999).
bool pruefeDatumsteile(const datumPartsList& teile);

// The time point of the text; throws std::runtime_error ("ParserFehler - ...") when the text does
// not fit its pattern or a part is out of range.
boost::posix_time::ptime parseDatum(const DatumMitFormat& d);
// The time point of the parts without the range test. A text that does not fit its pattern, or a
// date the calendar rejects, throws std::runtime_error ("ParserFehler - ...").
boost::posix_time::ptime parseDatumUngeprueft(const DatumMitFormat& d);

// The time point written in the pattern; the empty text for a time point that is no real instant.
std::string formatiereDatum(const boost::posix_time::ptime& t, const std::string& muster);

// The pattern has day and month but no year.
bool istTagMonatOhneJahr(const std::string& muster);
// Adds the year to a text whose pattern has neither year nor hour.
void ergaenzeJahr(DatumMitFormat& d, int jahr);
// Aligns a trailing separator of text and pattern (01.05 with dd.MM. and 01.05. with dd.MM).
void gleicheTrennerAn(DatumMitFormat& d);
void bereiteVor(DatumMitFormat& d, const std::string& muster, bool angleichen, int jahr);

// 00:00 of the date; not-a-date when the calendar rejects it.
boost::posix_time::ptime datumAusTeilen(int tag, int monat, int jahr);
// 1 January 1970 at that time of day; not-a-date for an hour above 23 or a minute or second above 59.
boost::posix_time::ptime zeitAusTeilen(unsigned stunde, unsigned minute, unsigned sekunde);
// The date of a at the time of day of b; not-a-date when either is no real instant.
boost::posix_time::ptime verbindeDatumUndZeit(const boost::posix_time::ptime& a,
                                              const boost::posix_time::ptime& b);

// Today by the runtime clock (local time, or the fixed instant of a test).
boost::gregorian::date heute();
int aktuellesJahr();
// A two-digit year placed in the current century, or the one before when it would lie after the
// current year.
int vollesJahr(int zweistelligesJahr);
// Positional validity test of a date text (patterns such as "ddMMyy", "MMyy", "ddMMyyyy").
bool istGueltigesDatum(const std::string& text, const std::string& muster);

} // namespace vindelrules_39_0
