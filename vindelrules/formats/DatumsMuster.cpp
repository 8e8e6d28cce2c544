#include "vindelrules/formats/DatumsMuster.h"

#include "vindelrules/common/EinmalCache.h"
#include "vindelrules/common/PatternCache.h"
#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace {

const char* const PARSER_FEHLER_ZERLEGUNG =
    "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const char* const PARSER_FEHLER_WERTE =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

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

bool nurZiffern(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

int teil(const datumPartsList& teile, char buchstabe, int vorgabe) {
    auto it = teile.find(buchstabe);
    return it == teile.end() ? vorgabe : it->second;
}

// The time point of a parts list; absent parts are 1 January 1970 at 00:00:00. The calendar's
// rejection of an impossible date becomes the runtime error of the parser.
pt::ptime zeitpunktAusTeilen(const datumPartsList& teile) {
    try {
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
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

int tageImMonat(int monat, int jahr) {
    static const int laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 0;
    if (monat == 2 && istSchaltjahr(jahr))
        return 29;
    return laengen[monat - 1];
}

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

std::string ersterTrenner(const std::string& muster) {
    for (char c : muster) {
        if (c != 'M' && c != 'd' && c != 'y')
            return std::string(1, c);
    }
    return std::string();
}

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
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> buchstaben;
    for (const auto& eintrag : gefunden)
        buchstaben.push_back(eintrag.second);
    return buchstaben;
}

namespace {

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
// separators and compiled expression.
struct Zerlegung {
    std::vector<char> buchstaben;
    std::vector<char> trenner;
    const Pattern* regex = nullptr;
};

// Every date check splits its value with one of a module's few patterns (the same texts the
// pattern cache holds): each text is taken apart once per process. A pattern whose expression does
// not compile throws and is not stored.
const Zerlegung& zerlegungFuer(const std::string& muster) {
    static EinmalCache<Zerlegung> zerlegungen;
    return zerlegungen.hole(muster, [&] {
        Zerlegung neu;
        neu.buchstaben = musterBuchstaben(muster);
        if (!neu.buchstaben.empty()) {
            neu.regex = PatternCache::get(regexTextFuer(muster));
            neu.trenner = musterTrenner(muster);
        }
        return neu;
    });
}

} // namespace

Pattern musterAlsRegex(const std::string& muster) {
    return Pattern(regexTextFuer(muster), 0);
}

datumPartsList zerlegeDatum(const DatumMitFormat& d) {
    const Zerlegung& zerlegung = zerlegungFuer(d.format);
    const std::vector<char>& buchstaben = zerlegung.buchstaben;
    if (buchstaben.empty())
        return {};
    PatternMatcher matcher(*zerlegung.regex, d.wert);
    if (!matcher.fullMatch())
        return {};
    const std::vector<char>& trenner = zerlegung.trenner;
    std::size_t naechsterTrenner = 0;
    std::vector<std::uint16_t> zahlen;
    const int gruppen = static_cast<int>(matcher.groupCount());
    for (int i = 1; i < gruppen; ++i) {
        const std::string gruppe = matcher.group(i);
        if (nurZiffern(gruppe)) {
            // At most four digits: every number group of the expression is that short.
            zahlen.push_back(static_cast<std::uint16_t>(std::stoul(gruppe)));
        } else if (naechsterTrenner < trenner.size() && gruppe.size() == 1 &&
                   gruppe[0] == trenner[naechsterTrenner]) {
            ++naechsterTrenner;
        } else {
            return {};
        }
    }
    if (zahlen.size() != buchstaben.size())
        return {};
    datumPartsList teile;
    for (std::size_t i = 0; i < buchstaben.size(); ++i)
        teile[buchstaben[i]] = zahlen[i];
    return teile;
}

bool istZerlegbar(const DatumMitFormat& d) {
    return !zerlegeDatum(d).empty();
}

bool pruefeDatumsteile(const datumPartsList& teile) {
    const auto monat = teile.find('M');
    if (monat != teile.end() && (monat->second < 1 || monat->second > 12))
        return false;
    const auto tag = teile.find('d');
    if (tag != teile.end()) {
        int laenge = 31;
        if (monat != teile.end()) {
            const auto jahr = teile.find('y');
            // Without a year February counts 28 days.
            laenge = tageImMonat(monat->second, jahr != teile.end() ? jahr->second : 1);
        }
        if (tag->second < 1 || tag->second > laenge)
            return false;
    }
    const auto jahr = teile.find('y');
    if (jahr != teile.end() && (jahr->second < 1400 || jahr->second > 9999))
        return false;
    if (teil(teile, 'H', 0) >= 24 || teil(teile, 'm', 0) >= 60 || teil(teile, 's', 0) >= 60)
        return false;
    return true;
}

pt::ptime parseDatum(const DatumMitFormat& d) {
    const datumPartsList teile = zerlegeDatum(d);
    if (teile.empty())
        throw std::runtime_error(PARSER_FEHLER_ZERLEGUNG);
    if (!pruefeDatumsteile(teile))
        throw std::runtime_error(PARSER_FEHLER_WERTE);
    return zeitpunktAusTeilen(teile);
}

pt::ptime parseDatumUngeprueft(const DatumMitFormat& d) {
    const datumPartsList teile = zerlegeDatum(d);
    // A text that does not fit its pattern has no date; reading it as 1 January 1970 would hand
    // a made-up date to the caller.
    if (teile.empty())
        throw std::runtime_error(PARSER_FEHLER_ZERLEGUNG);
    return zeitpunktAusTeilen(teile);
}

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
            default:
                text += zweistellig(zeit.seconds());
                break;
            }
            if (i + 1 < buchstaben.size() && naechsterTrenner < trenner.size())
                text += trenner[naechsterTrenner++];
        }
    } else {
        const std::string verbinder = trenner.empty() ? std::string() : std::string(1, trenner.front());
        text = std::to_string(static_cast<int>(datum.day())) + verbinder +
               std::to_string(static_cast<int>(datum.month())) + verbinder +
               std::to_string(static_cast<int>(datum.year()));
    }
    if (!muster.empty() && !trenner.empty() && muster.back() == trenner.back())
        text += trenner.back();
    return text;
}

bool istTagMonatOhneJahr(const std::string& muster) {
    return muster.find('y') == std::string::npos && muster.find('d') != std::string::npos &&
           muster.find('M') != std::string::npos;
}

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
    if (angleichen)
        gleicheTrennerAn(d);
    if (istTagMonatOhneJahr(muster))
        ergaenzeJahr(d, jahr);
}

pt::ptime datumAusTeilen(int tag, int monat, int jahr) {
    if (tag < 1 || monat < 1 || jahr < 1)
        return pt::ptime(pt::not_a_date_time);
    try {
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
    return pt::ptime(greg::date(1970, 1, 1), pt::hours(stunde) + pt::minutes(minute) + pt::seconds(sekunde));
}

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

int vollesJahr(int zweistelligesJahr) {
    const int jetzt = aktuellesJahr();
    const int jahr = jetzt / 100 * 100 + zweistelligesJahr;
    return jahr > jetzt ? jahr - 100 : jahr;
}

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
        jahr = vollesJahr(jahr);
    }
    if (monatPos != std::string::npos && (monat < 1 || monat > 12))
        return false;
    if (tagPos == std::string::npos)
        return true;
    if (monatPos == std::string::npos)
        return false;
    return tag > 0 && tag <= tageImMonat(monat, jahr);
}

} // namespace vindelrules_39_0
