#pragma once

#include "vindelrules/formats/DatumMitFormat.h"
#include "vindelrules/formats/DatumsBestandteil.h"
#include "vindelrules/values/DatumBereichTeil.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>
#include <utility>
#include <vector>

// Dates whose day, month or year the filer does not know: the value holds the part's marker
// ("00" for day or month, "0000" for the year) in its place, as in 00.05.2020. Which parts may be
// unknown is the partial-knowledge kind of the field's date format.

namespace vindelrules_39_0 {

// Partial-knowledge kinds of a date format.
enum TeilbekanntArt : int { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

// The parts whose markers were replaced, in the order of replacement.
using ErsetzungsListe = std::vector<DatumsBestandteil>;

// The text of one part inside d.wert; empty when the pattern lacks the part, or when the value
// has fewer pieces (characters) than its pattern needs for the part.
std::string bestandteilText(const DatumMitFormat& d, const DatumsBestandteil& teil);
bool istUnbekannt(const DatumMitFormat& d, const DatumsBestandteil& teil);
bool istJahrUnbekannt(const DatumMitFormat& d);
// Overwrites the part's text; answers whether d.wert changed. A value too short for the part is
// left unchanged.
bool ersetzeBestandteil(DatumMitFormat& d, const DatumsBestandteil& teil, const std::string& text);
bool ersetzeWennUnbekannt(DatumMitFormat& d, const DatumsBestandteil& teil, const std::string& text);
// Replaces unknown day, month and year by 01, 01 and 2000, recording what it replaced;
// markiereUnbekannte writes the markers of the recorded parts back.
void ersetzeUnbekannte(DatumMitFormat& d, ErsetzungsListe& liste);
void markiereUnbekannte(DatumMitFormat& d, const ErsetzungsListe& liste);

// The formal error id (53 to 62) of a wrong use of the markers for the kind, 0 when there is
// none. An unknown kind throws std::runtime_error.
int teilbekanntFehler(const DatumMitFormat& d, int art);

// The instant by which a partially known date is ordered among other dates: a date with unknown
// parts orders after every instant of the period it may lie in and before the next period
// begins (00.05.2020 after every day of May 2020 and before 1 June 2020). Throws
// std::runtime_error for a text that does not fit its pattern.
boost::posix_time::ptime parseTeilbekannt(const DatumMitFormat& d);

// Fills an unknown month and day from the begin or end of a range (00.00.2020 becomes
// 01.01.2020 or 31.12.2020).
void ergaenzeMitBereichsteil(DatumMitFormat& d, const DatumBereichTeil& teil);
// Adds the month and day that the pattern lacks (2021 with "yyyy" becomes 01012021 or 31122021
// with "ddMMyyyy").
void ergaenzeFehlendeTeile(DatumMitFormat& d, const DatumBereichTeil& teil);

// The instant of d with the year completed; not-a-date for anything that cannot be read.
boost::posix_time::ptime parseMitJahr(DatumMitFormat d, int jahr);
// The same, with missing month and day completed toward the begin or end of a range.
boost::posix_time::ptime parseMitErgaenzung(DatumMitFormat d, const DatumBereichTeil& teil, int jahr);

// The two dates of a range text, split at the first occurrence of the separator (both parts the
// whole text when it does not occur), or into halves for the empty separator.
std::pair<std::string, std::string> teileBereich(const std::string& text, const std::string& trenner);

// The years of the two dates of a day-and-month range: mode 0 keeps both at jahr; mode 1 lets a
// range that runs backwards end in the following year, mode 2 begin in the preceding one.
std::pair<int, int> bereichsJahre(const std::string& text, const std::string& trenner,
                                  const std::string& format, bool angleichen, int jahr, int jahresModus);
// The two dates of a range text, prepared for parsing with the years of bereichsJahre.
std::pair<DatumMitFormat, DatumMitFormat> zerlegeBereich(const std::string& text, const std::string& trenner,
                                                         const std::string& format, bool angleichen, int jahr,
                                                         int jahresModus);

} // namespace vindelrules_39_0
