/*
 * Tests and reads stretches of text by positions counted from 1, computes a MOD 11,10 check digit
 * and validates dates against a format. Both zahl overloads share the template leseZahl, and feld
 * joins alleZiffern and zahl to fetch the day, month and year for istGueltigesDatum. Unfit
 * stretches and dates give false, not an exception.
 */
#include "vindelrules/verifiers/PruefHilfen.h"

#include "vindelrules/common/RuntimeClock.h"

#include <charconv>

namespace vindelrules_39_0::pruefhilfe {

bool alleZiffern(const std::string& text, int von, int bis) {
    // The first two tests make sure that bis is positive before it is cast to an unsigned type.
    if (von < 1 || bis < von || static_cast<std::size_t>(bis) > text.size()) {
        return false;
    }
    for (int pos = von; pos <= bis; ++pos) {
        if (!istZiffer(text[static_cast<std::size_t>(pos - 1)])) {
            return false;
        }
    }
    return true;
}

namespace {

template <typename T> bool leseZahl(const std::string& text, int von, int bis, T& wert) {
    if (von < 1 || bis < von || static_cast<std::size_t>(bis) > text.size()) {
        return false;
    }
    const char* anfang = text.data() + (von - 1);
    const char* ende = text.data() + bis;
    // from_chars accepts a minus but no plus, so the sign is taken off by hand. A digit must
    // follow, or "+-5" would be read as -5.
    if (*anfang == '+' || *anfang == '-') {
        const bool negativ = *anfang == '-';
        ++anfang;
        if (anfang == ende || !istZiffer(*anfang)) {
            return false;
        }
        T betrag{};
        const auto [p, ec] = std::from_chars(anfang, ende, betrag);
        if (ec != std::errc() || p != ende) {
            return false;
        }
        wert = negativ ? -betrag : betrag;
        return true;
    }
    T gelesen{};
    const auto [p, ec] = std::from_chars(anfang, ende, gelesen);
    // Reading must reach the end of the stretch: "12a" stops at the a and fails. wert is written
    // only on success.
    if (ec != std::errc() || p != ende) {
        return false;
    }
    wert = gelesen;
    return true;
}

} // namespace

bool zahl(const std::string& text, int von, int bis, int32_t& wert) {
    return leseZahl(text, von, bis, wert);
}
bool zahl(const std::string& text, int von, int bis, int64_t& wert) {
    return leseZahl(text, von, bis, wert);
}

// Traced for "12": p starts at 10, the 1 gives s = 1 and p = 2, the 2 gives s = 4 and p = 8, so
// the result is 3.
int mod11_10(const std::string& ziffern) {
    int p = 10;
    for (char c : ziffern) {
        int s = (c - '0' + p) % 10;
        if (s == 0) {
            s = 10;
        }
        p = (2 * s) % 11;
    }
    // p = 1 would give 10, which is no single digit, so it becomes 0.
    return p == 1 ? 0 : 11 - p;
}

namespace {

// Digits of the text at the place of a field of the format; false when the
// field is missing from the format or the digits are not a number.
bool feld(const std::string& text, const std::string& format, const std::string& kennung, int& wert,
          bool& vorhanden) {
    const auto pos = format.find(kennung);
    vorhanden = pos != std::string::npos;
    // A field that the format lacks is no error; vorhanden reports it and wert keeps its value.
    if (!vorhanden) {
        return true;
    }
    const int von = static_cast<int>(pos) + 1;
    const int bis = von + static_cast<int>(kennung.size()) - 1;
    // zahl alone would also take a sign, as in "+1".
    if (!alleZiffern(text, von, bis)) {
        return false;
    }
    int32_t gelesen = 0;
    if (!zahl(text, von, bis, gelesen)) {
        return false;
    }
    wert = gelesen;
    return true;
}

} // namespace

bool istGueltigesDatum(const std::string& text, const std::string& format) {
    if (text.size() != format.size()) {
        return false;
    }
    int tag = 0;
    int monat = 0;
    int jahr = 0;
    bool mitTag = false;
    bool mitMonat = false;
    bool vierstellig = false;
    if (!feld(text, format, "dd", tag, mitTag) || !feld(text, format, "MM", monat, mitMonat) ||
        !feld(text, format, "yyyy", jahr, vierstellig)) {
        return false;
    }
    // The four-digit form is tried first because "yy" is also found inside "yyyy".
    if (!vierstellig) {
        bool zweistellig = false;
        if (!feld(text, format, "yy", jahr, zweistellig)) {
            return false;
        }
        if (zweistellig) {
            const int aktuell = RuntimeClock::today().year();
            // If the clock says 2024, 24 stays 2024, while 30 becomes 2030 and then 1930.
            jahr += 100 * (aktuell / 100);
            if (jahr > aktuell) {
                jahr -= 100;
            }
        }
    }
    // Must precede the table access below; a format without "MM" leaves 0 and fails here.
    if (monat < 1 || monat > 12) {
        return false;
    }
    if (mitTag) {
        static constexpr int tageImMonat[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int laenge = tageImMonat[monat - 1];
        const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
        if (monat == 2 && schaltjahr) {
            laenge = 29;
        }
        if (tag < 1 || tag > laenge) {
            return false;
        }
    }
    return true;
}

} // namespace vindelrules_39_0::pruefhilfe
