/*
 * Reads, checks and writes dates by patterns such as dd.MM.yyyy. A pattern is turned once into its
 * letters, its separators and a regular expression; a value is matched against that, its groups
 * are sorted into numbers and separators, and the numbers are paired with the letters by position.
 * The parts then go through the range test and the calendar, or straight to the calendar in the
 * unchecked variant. Writing walks the same letters and separators. Texts without a year should be
 * aligned and completed with gleicheTrennerAn and ergaenzeJahr, in this order, before reading.
 */
#include "vindelrules/formats/DatumsMuster.h"

#include "vindelrules/common/EinmalCache.h"
#include "vindelrules/common/PatternCache.h"
#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace {

const char* const PARSER_FEHLER_ZERLEGUNG =
    "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const char* const PARSER_FEHLER_WERTE =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

// The search goes on behind the inserted text, so a replacement is not itself searched again. The
// searched text must not be empty, as it would be found at every position without end.
void ersetzeAlle(std::string& text, const std::string& alt, const std::string& neu) {
    std::string::size_type pos = 0;
    while ((pos = text.find(alt, pos)) != std::string::npos) {
        text.replace(pos, alt.size(), neu);
        pos += neu.size();
    }
}

bool istMusterBuchstabe(char c) {
    return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's';
}

// An empty text is not a number. Only the ASCII digits count, independent of the locale.
bool nurZiffern(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty ending fits every text; ergaenzeJahr relies on this for patterns without a separator
// such as ddMM.
bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A null pointer tells an absent part from one with the value 0. The overloads for DatumsTeile
// further down let teileImBereich work on both forms.
const std::uint16_t* finde(const datumPartsList& teile, char buchstabe) {
    const auto it = teile.find(buchstabe);
    return it == teile.end() ? nullptr : &it->second;
}

int teil(const datumPartsList& teile, char buchstabe, int vorgabe) {
    const std::uint16_t* wert = finde(teile, buchstabe);
    return wert == nullptr ? vorgabe : *wert;
}

// The numbers of a date text by pattern letter, held without allocation: the parts list of
// zerlegeDatum in another form. Each letter stands in a pattern at most once.
class DatumsTeile {
public:
    bool leer() const { return anzahl == 0; }
    // Replaces the number of a known letter, otherwise appends. There is no bounds check: the
    // array has room because musterBuchstaben yields no letters beyond the six.
    void setze(char buchstabe, std::uint16_t wert) {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (eintraege[i].first == buchstabe) {
                eintraege[i].second = wert;
                return;
            }
        }
        eintraege[anzahl++] = {buchstabe, wert};
    }
    // The pointer leads into this object and is valid only as long as the object lives.
    const std::uint16_t* finde(char buchstabe) const {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (eintraege[i].first == buchstabe)
                return &eintraege[i].second;
        }
        return nullptr;
    }
    datumPartsList alsListe() const {
        datumPartsList liste;
        for (std::size_t i = 0; i < anzahl; ++i)
            liste[eintraege[i].first] = eintraege[i].second;
        return liste;
    }

private:
    // The six pattern letters.
    std::array<std::pair<char, std::uint16_t>, 6> eintraege{};
    std::size_t anzahl = 0;
};

const std::uint16_t* finde(const DatumsTeile& teile, char buchstabe) {
    return teile.finde(buchstabe);
}

int teil(const DatumsTeile& teile, char buchstabe, int vorgabe) {
    const std::uint16_t* wert = teile.finde(buchstabe);
    return wert == nullptr ? vorgabe : *wert;
}

// The time point of the parts; absent parts are 1 January 1970 at 00:00:00. The calendar's
// rejection of an impossible date becomes the runtime error of the parser.
pt::ptime zeitpunktAusTeilen(const DatumsTeile& teile) {
    try {
        // The casts lose nothing, as the parts are 16-bit numbers. The calendar checks the date
        // alone, so 30 February throws here, while the time of day is tested by teileImBereich.
        greg::date datum(static_cast<unsigned short>(teil(teile, 'y', 1970)),
                         static_cast<unsigned short>(teil(teile, 'M', 1)),
                         static_cast<unsigned short>(teil(teile, 'd', 1)));
        return pt::ptime(datum, pt::hours(teil(teile, 'H', 0)) + pt::minutes(teil(teile, 'm', 0)) +
                                    pt::seconds(teil(teile, 's', 0)));
    } catch (const std::out_of_range&) {
        throw std::runtime_error(PARSER_FEHLER_WERTE);
    }
}

} // namespace

bool istSchaltjahr(int jahr) {
    // 2024 and 2000 are leap years, 1900 is not.
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

int tageImMonat(int monat, int jahr) {
    static const int laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A length of 0 makes the day test of the callers fail for a month that does not exist.
    if (monat < 1 || monat > 12)
        return 0;
    if (monat == 2 && istSchaltjahr(jahr))
        return 29;
    return laengen[monat - 1];
}

// Lists every character that is no pattern letter, in order and with repeats, a trailing one
// included: "dd.MM." gives two points. The quoted 'T' counts as the single separator T, because
// the quotes do not occur in the value.
std::vector<char> musterTrenner(const std::string& muster) {
    std::string text = muster;
    ersetzeAlle(text, "'T'", "T");
    std::vector<char> trenner;
    for (char c : text) {
        if (!istMusterBuchstabe(c))
            trenner.push_back(c);
    }
    return trenner;
}

// Yields an empty text when there are only day, month and year letters, as in ddMMyyyy.
std::string ersterTrenner(const std::string& muster) {
    for (char c : muster) {
        if (c != 'M' && c != 'd' && c != 'y')
            return std::string(1, c);
    }
    return std::string();
}

// Gives the part letters in the order of their place in the pattern: yyyy-MM-dd gives y, M, d. The
// long form is looked for first, then the short one, which only day and month have; a year counts
// only as yyyy.
std::vector<char> musterBuchstaben(const std::string& muster) {
    if (muster == "yyyy")
        return {'y'};
    auto suche = [&muster](const char* lang, const char* kurz) {
        std::string::size_type pos = muster.find(lang);
        if (pos == std::string::npos && kurz != nullptr)
            pos = muster.find(kurz);
        return pos;
    };
    const std::pair<char, std::string::size_type> tokens[] = {
        {'d', suche("dd", "d")},     {'M', suche("MM", "M")},     {'y', suche("yyyy", nullptr)},
        {'H', suche("HH", nullptr)}, {'m', suche("mm", nullptr)}, {'s', suche("ss", nullptr)}};
    std::vector<std::pair<std::string::size_type, char>> gefunden;
    for (const auto& [buchstabe, pos] : tokens) {
        if (pos != std::string::npos)
            gefunden.emplace_back(pos, buchstabe);
    }
    // The position is the first member of the pair, so sorting by pairs puts the letters in
    // pattern order.
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> buchstaben;
    for (const auto& eintrag : gefunden)
        buchstaben.push_back(eintrag.second);
    return buchstaben;
}

namespace {

// Gives one group for each part and each separator, so that the groups come in the order of the
// pattern: dd.MM.yyyy becomes ([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4}) with five groups.
std::string regexTextFuer(const std::string& muster) {
    std::string text = muster;
    ersetzeAlle(text, "'T'", "T");
    // Every literal becomes "(.)": a separator matches any single character (and nothing of the
    // pattern text reaches the regular expression unescaped).
    std::string regex;
    for (char c : text) {
        if (istMusterBuchstabe(c))
            regex += c;
        else
            regex += "(.)";
    }
    // The long forms must go first; otherwise MM would turn into two groups of the single M. The
    // inserted expressions contain no pattern letters, so later replacements leave them alone.
    ersetzeAlle(regex, "MM", "([0-1][0-9])");
    ersetzeAlle(regex, "M", "([0-1]?[0-9])");
    ersetzeAlle(regex, "dd", "([0-3][0-9])");
    ersetzeAlle(regex, "d", "([0-3]?[0-9])");
    ersetzeAlle(regex, "yyyy", "([0-9]{4})");
    ersetzeAlle(regex, "HH", "([0-2][0-9])");
    ersetzeAlle(regex, "mm", "([0-5][0-9])");
    ersetzeAlle(regex, "ss", "([0-5][0-9])");
    return regex;
}

// What zerlegeDatum derives from a pattern text: its letters and, for a pattern with letters, its
// separators, compiled expression and number of groups.
struct Zerlegung {
    std::vector<char> buchstaben;
    std::vector<char> trenner;
    // Not owned here. It stays null for a pattern without letters, and zerlegeInTeile returns
    // before using it in that case.
    const Pattern* regex = nullptr;
    std::size_t gruppen = 0;
};

// Every date check splits its value with one of a module's few patterns (the same texts the
// pattern cache holds): each text is taken apart once per process. A pattern whose expression does
// not compile throws and is not stored.
const Zerlegung& zerlegungFuer(const std::string& muster) {
    static EinmalCache<Zerlegung> zerlegungen;
    return zerlegungen.hole(muster, [&] {
        Zerlegung neu;
        neu.buchstaben = musterBuchstaben(muster);
        // Without letters there is nothing to read, so no expression is compiled for such a
        // pattern.
        if (!neu.buchstaben.empty()) {
            neu.regex = PatternCache::get(regexTextFuer(muster));
            neu.trenner = musterTrenner(muster);
            neu.gruppen = static_cast<std::size_t>(neu.regex->gruppenAnzahl());
        }
        return neu;
    });
}

// The groups a date expression has at most: six numbers and the separators between and around
// them stay far below; a longer pattern is taken apart with a list of its own.
constexpr std::size_t FESTE_GRUPPEN = 24;

// The digits of a number group, at most four (every number group of the expression is that
// short, and a separator group is one character).
std::uint16_t zahlAus(std::string_view ziffern) {
    unsigned wert = 0;
    for (const char c : ziffern)
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    // Four digits give 9999 at most, which fits into 16 bits.
    return static_cast<std::uint16_t>(wert);
}

// Returns the numbers of the value by letter, or empty parts when the value does not fit its
// pattern. For 31.12.2024 with dd.MM.yyyy the groups are 31, ".", 12, "." and 2024; the numbers go
// in order to d, M and y. Ranges are not tested here.
DatumsTeile zerlegeInTeile(const DatumMitFormat& d) {
    const Zerlegung& zerlegung = zerlegungFuer(d.format);
    const std::vector<char>& buchstaben = zerlegung.buchstaben;
    if (buchstaben.empty())
        return {};
    std::array<PatternGruppe, FESTE_GRUPPEN> fest;
    std::vector<PatternGruppe> lang;
    std::span<PatternGruppe> gruppen(fest.data(), zerlegung.gruppen);
    // The number of groups is known from the expression, so the heap is needed only for unusually
    // long patterns.
    if (zerlegung.gruppen > fest.size()) {
        lang.resize(zerlegung.gruppen);
        gruppen = lang;
    }
    if (!zerlegung.regex->fullMatch(d.wert, gruppen))
        return {};
    const std::vector<char>& trenner = zerlegung.trenner;
    std::size_t naechsterTrenner = 0;
    std::array<std::uint16_t, 6> zahlen{};
    std::size_t anzahlZahlen = 0;
    const std::string_view wert(d.wert);
    for (const PatternGruppe& g : gruppen) {
        // A group that took no part in the match becomes an empty text, which is neither a number
        // nor a separator and so rejects the value.
        const std::string_view gruppe = g.anfang == PatternGruppe::KEINE_POSITION
                                            ? std::string_view()
                                            : wert.substr(g.anfang, g.ende - g.anfang);
        // The expression lets any character stand for a separator, so groups are judged by
        // content. In 31512.2024 the 5 counts as a number, which makes 2024 the fourth for three
        // letters and rejects the value. In 31-12-2024 the "-" differs from the expected point.
        if (nurZiffern(gruppe)) {
            // More numbers than letters never make a date.
            if (anzahlZahlen == zahlen.size() || anzahlZahlen == buchstaben.size())
                return {};
            zahlen[anzahlZahlen++] = zahlAus(gruppe);
        } else if (naechsterTrenner < trenner.size() && gruppe.size() == 1 &&
                   gruppe[0] == trenner[naechsterTrenner]) {
            ++naechsterTrenner;
        } else {
            return {};
        }
    }
    // Letters and numbers are paired by index below, so their counts must agree.
    if (anzahlZahlen != buchstaben.size())
        return {};
    DatumsTeile teile;
    for (std::size_t i = 0; i < buchstaben.size(); ++i)
        teile.setze(buchstaben[i], zahlen[i]);
    return teile;
}

// The range test of pruefeDatumsteile on either form of the parts.
template <typename Teile> bool teileImBereich(const Teile& teile) {
    const auto* monat = finde(teile, 'M');
    if (monat != nullptr && (*monat < 1 || *monat > 12))
        return false;
    const auto* tag = finde(teile, 'd');
    if (tag != nullptr) {
        // Without a month any day up to 31 is accepted.
        int laenge = 31;
        if (monat != nullptr) {
            const auto* jahr = finde(teile, 'y');
            // Without a year February counts 28 days.
            laenge = tageImMonat(*monat, jahr != nullptr ? *jahr : 1);
        }
        if (*tag < 1 || *tag > laenge)
            return false;
    }
    const auto* jahr = finde(teile, 'y');
    // The calendar library covers the years 1400 to 9999; testing here keeps zeitpunktAusTeilen
    // from being called with others.
    if (jahr != nullptr && (*jahr < 1400 || *jahr > 9999))
        return false;
    // Absent time parts count as 0 and pass. The test is needed because the expression for hours
    // also matches 24 to 29.
    if (teil(teile, 'H', 0) >= 24 || teil(teile, 'm', 0) >= 60 || teil(teile, 's', 0) >= 60)
        return false;
    return true;
}

} // namespace

// Compiles a new expression on each call, unlike zerlegungFuer, which takes it from the cache.
Pattern musterAlsRegex(const std::string& muster) {
    return Pattern(regexTextFuer(muster), 0);
}

datumPartsList zerlegeDatum(const DatumMitFormat& d) {
    return zerlegeInTeile(d).alsListe();
}

// Tells only whether the text fits the pattern: 39.19.2024 can be split with dd.MM.yyyy although
// there is no such date.
bool istZerlegbar(const DatumMitFormat& d) {
    return !zerlegeInTeile(d).leer();
}

bool pruefeDatumsteile(const datumPartsList& teile) {
    return teileImBereich(teile);
}

// Two failures have their own messages: a text that does not fit the pattern, and numbers outside
// their ranges. Splitting must come first, since empty parts would pass the range test.
pt::ptime parseDatum(const DatumMitFormat& d) {
    const DatumsTeile teile = zerlegeInTeile(d);
    if (teile.leer())
        throw std::runtime_error(PARSER_FEHLER_ZERLEGUNG);
    if (!teileImBereich(teile))
        throw std::runtime_error(PARSER_FEHLER_WERTE);
    return zeitpunktAusTeilen(teile);
}

// Leaves out teileImBereich, but the calendar still refuses impossible dates. A missing year is
// read as 1970, so a 29 February needs its year added beforehand.
pt::ptime parseDatumUngeprueft(const DatumMitFormat& d) {
    const DatumsTeile teile = zerlegeInTeile(d);
    // A text that does not fit its pattern has no date; reading it as 1 January 1970 would hand
    // a made-up date to the caller.
    if (teile.leer())
        throw std::runtime_error(PARSER_FEHLER_ZERLEGUNG);
    return zeitpunktAusTeilen(teile);
}

// Writes the parts in pattern order with the separators of the pattern between them. Numbers below
// 10 get a leading zero even for the single letters d and M, so 1 May 2024 in d/M/yyyy is
// 01/05/2024. A special value such as not_a_date_time gives an empty text.
std::string formatiereDatum(const pt::ptime& t, const std::string& muster) {
    if (t.is_special())
        return std::string();
    const greg::date datum = t.date();
    const pt::time_duration zeit = t.time_of_day();
    auto zweistellig = [](long wert) {
        std::string text = std::to_string(wert);
        return wert < 10 ? "0" + text : text;
    };
    const std::vector<char> buchstaben = musterBuchstaben(muster);
    const std::vector<char> trenner = musterTrenner(muster);
    std::string text;
    if (!buchstaben.empty()) {
        std::size_t naechsterTrenner = 0;
        for (std::size_t i = 0; i < buchstaben.size(); ++i) {
            switch (buchstaben[i]) {
            case 'y':
                text += std::to_string(static_cast<int>(datum.year()));
                break;
            case 'M':
                text += zweistellig(datum.month());
                break;
            case 'd':
                text += zweistellig(datum.day());
                break;
            case 'H':
                text += zweistellig(zeit.hours());
                break;
            case 'm':
                text += zweistellig(zeit.minutes());
                break;
            // Only the letter for seconds is left here.
            default:
                text += zweistellig(zeit.seconds());
                break;
            }
            // Separators are written only between numbers; a trailing one is added at the end of
            // the method.
            if (i + 1 < buchstaben.size() && naechsterTrenner < trenner.size())
                text += trenner[naechsterTrenner++];
        }
    } else {
        // A pattern without letters gets day, month and year without leading zeros, joined by its
        // first separator; an empty pattern gives 152024 for 1 May 2024.
        const std::string verbinder = trenner.empty() ? std::string() : std::string(1, trenner.front());
        text = std::to_string(static_cast<int>(datum.day())) + verbinder +
               std::to_string(static_cast<int>(datum.month())) + verbinder +
               std::to_string(static_cast<int>(datum.year()));
    }
    // Restores the separator that the loop leaves out after the last number: "dd.MM." gives
    // "01.05" and then "01.05.". In dd.MM.yyyy the last character is a letter, so nothing is
    // added.
    if (!muster.empty() && !trenner.empty() && muster.back() == trenner.back())
        text += trenner.back();
    return text;
}

bool istTagMonatOhneJahr(const std::string& muster) {
    return muster.find('y') == std::string::npos && muster.find('d') != std::string::npos &&
           muster.find('M') != std::string::npos;
}

// Extends pattern and value in step: "01.05" with "dd.MM" and 2024 becomes "01.05.2024" with
// "dd.MM.yyyy". Only the pattern is asked for a trailing separator, so the value must agree with
// it beforehand; "01.05." with "dd.MM" would become "01.05..2024". The year needs four digits to
// match yyyy.
void ergaenzeJahr(DatumMitFormat& d, int jahr) {
    if (d.format.find('y') != std::string::npos || d.format.find('H') != std::string::npos)
        return;
    const std::string trenner = ersterTrenner(d.format);
    if (!endetMit(d.format, trenner)) {
        d.format += trenner;
        d.wert += trenner;
    }
    d.format += "yyyy";
    d.wert += std::to_string(jahr);
}

// Makes value and pattern agree on a trailing separator by adding it to the one that lacks it:
// "01.05." with "dd.MM" changes the pattern to "dd.MM.", and "01.05" with "dd.MM." changes the
// value. If both or neither have it, nothing changes.
void gleicheTrennerAn(DatumMitFormat& d) {
    const std::string trenner = ersterTrenner(d.format);
    if (trenner.empty())
        return;
    const bool wertEndet = endetMit(d.wert, trenner);
    const bool formatEndet = endetMit(d.format, trenner);
    if (wertEndet && !formatEndet)
        d.format += trenner;
    else if (formatEndet && !wertEndet)
        d.wert += trenner;
}

void bereiteVor(DatumMitFormat& d, const std::string& muster, bool angleichen, int jahr) {
    // Aligning must precede ergaenzeJahr, which looks for the trailing separator in the pattern
    // alone.
    if (angleichen)
        gleicheTrennerAn(d);
    if (istTagMonatOhneJahr(muster))
        ergaenzeJahr(d, jahr);
}

// Reports an impossible date such as 31 April as not_a_date_time instead of throwing.
pt::ptime datumAusTeilen(int tag, int monat, int jahr) {
    if (tag < 1 || monat < 1 || jahr < 1)
        return pt::ptime(pt::not_a_date_time);
    try {
        // The limit keeps the cast from wrapping: a day of 65537 would otherwise turn into 1 and
        // look valid. 65535 is refused by the calendar in each position.
        return pt::ptime(greg::date(static_cast<unsigned short>(std::min(jahr, 65535)),
                                    static_cast<unsigned short>(std::min(monat, 65535)),
                                    static_cast<unsigned short>(std::min(tag, 65535))));
    } catch (const std::out_of_range&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

pt::ptime zeitAusTeilen(unsigned stunde, unsigned minute, unsigned sekunde) {
    if (stunde > 23 || minute > 59 || sekunde > 59)
        return pt::ptime(pt::not_a_date_time);
    // The time stands on 1 January 1970, the same day the parser uses when a text has no date.
    return pt::ptime(greg::date(1970, 1, 1), pt::hours(stunde) + pt::minutes(minute) + pt::seconds(sekunde));
}

// Takes the date from the first and the time of day from the second value; if either is special,
// the result is not_a_date_time.
pt::ptime verbindeDatumUndZeit(const pt::ptime& a, const pt::ptime& b) {
    if (a.is_special() || b.is_special())
        return pt::ptime(pt::not_a_date_time);
    return pt::ptime(a.date(), b.time_of_day());
}

greg::date heute() {
    return RuntimeClock::today();
}

int aktuellesJahr() {
    return static_cast<int>(heute().year());
}

// Puts a two-digit year into the current century unless it would lie in the future: in 2025, 25
// becomes 2025 and 26 becomes 1926. Expects 0 to 99.
int vollesJahr(int zweistelligesJahr) {
    const int jetzt = aktuellesJahr();
    const int jahr = jetzt / 100 * 100 + zweistelligesJahr;
    return jahr > jetzt ? jahr - 100 : jahr;
}

// Reads the parts at fixed positions, without the regular expression. Text and pattern must
// therefore have the same length, and dd and MM need two digits each.
bool istGueltigesDatum(const std::string& text, const std::string& muster) {
    if (text.size() != muster.size())
        return false;
    const std::string::size_type tagPos = muster.find("dd");
    const std::string::size_type monatPos = muster.find("MM");
    std::string::size_type jahrPos = muster.find("yyyy");
    std::size_t jahrLaenge = 4;
    if (jahrPos == std::string::npos) {
        jahrPos = muster.find("yy");
        jahrLaenge = 2;
    }
    if (tagPos == std::string::npos && monatPos == std::string::npos && jahrPos == std::string::npos)
        return false;
    // Kept apart from the result of lies, because -1 also stands for a part that the pattern does
    // not have.
    bool lesbar = true;
    auto lies = [&](std::string::size_type pos, std::size_t laenge) {
        if (pos == std::string::npos || pos + laenge > text.size())
            return -1;
        const std::string stueck = text.substr(pos, laenge);
        if (!nurZiffern(stueck)) {
            lesbar = false;
            return -1;
        }
        return std::stoi(stueck);
    };
    const int tag = lies(tagPos, 2);
    const int monat = lies(monatPos, 2);
    int jahr = lies(jahrPos, jahrLaenge);
    if (!lesbar)
        return false;
    if (jahrPos != std::string::npos && jahrLaenge == 2) {
        if (jahr == -1)
            return false;
        // The century must be settled before the day test, as the length of February depends on
        // the full year.
        jahr = vollesJahr(jahr);
    }
    if (monatPos != std::string::npos && (monat < 1 || monat > 12))
        return false;
    // Month and year alone are enough, but a day without a month is refused, since its upper limit
    // is unknown.
    if (tagPos == std::string::npos)
        return true;
    if (monatPos == std::string::npos)
        return false;
    // Without a year in the pattern jahr is -1, which is no leap year, so 29 February is refused.
    return tag > 0 && tag <= tageImMonat(monat, jahr);
}

} // namespace vindelrules_39_0
