/*
 * Turns attribute texts of a page template into placement values and answers the questions asked
 * of those values. The parse functions clean their input with trimmed and, for keywords, upper.
 * They do not throw on bad text but fall back to a neutral value: length 0, all pages, left
 * alignment or black. A misspelled attribute therefore shows only in the printed result.
 */
#include "hostprint/DruckPosition.h"

#include <cctype>
#include <charconv>

namespace tarq::print2 {

namespace {

// The length is last minus first plus one: in " 2-4 " the first kept index is 1 and the last 3, so
// 3 characters remain. Text of blanks only gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string upper(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast to unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The whole text must be a number from 0 up. On false, value may already be overwritten ("12x"
// leaves 12 in it), so callers must check the result before using it.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end && value >= 0;
}

} // namespace

// "12,5mm" loses its unit, becomes "12.5" and gives 12.5; "50%" gives 50 with the percent mark
// set.
DruckPosition DruckPosition::parse(const std::string& text) {
    std::string number = trimmed(text);
    bool prozent = false;
    if (!number.empty() && number.back() == '%') {
        prozent = true;
        number.pop_back();
    } else if (number.size() > 2 && number.compare(number.size() - 2, 2, "mm") == 0) {
        number.resize(number.size() - 2);
    }
    // from_chars knows only "." as decimal point, whatever the locale.
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto parsed = std::from_chars(number.data(), end, value);
    // Leftover characters make the text unreadable, so a number followed by another unit gives 0
    // and not the number.
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return DruckPosition();
    }
    return DruckPosition(value, prozent);
}

DruckPosInfoSeite DruckPosInfoSeite::parse(const std::string& text) {
    DruckPosInfoSeite result;
    const std::string range = trimmed(text);
    if (upper(range) == "LEERE") {
        result.nurLeereSeiten = 1;
        return result;
    }
    // The first dash splits the range, so "-2" reads as an open start up to page 2, not as a
    // negative number.
    const auto dash = range.find('-');
    if (dash == std::string::npos) {
        int page = 0;
        if (parseInt(range, page)) {
            result.vonSeite = page;
            result.bisSeite = page;
        }
        return result;
    }
    int from = 0;
    int to = 0;
    const std::string first = trimmed(range.substr(0, dash));
    const std::string second = trimmed(range.substr(dash + 1));
    // An empty side stays 0 and thus open: "1-" gives 1 and 0. If either side is unreadable,
    // neither is taken over.
    if ((first.empty() || parseInt(first, from)) && (second.empty() || parseInt(second, to))) {
        result.vonSeite = from;
        result.bisSeite = to;
    }
    return result;
}

bool DruckPosInfoSeite::umfasst(int seite, bool seiteOhneLaufdaten) const {
    // With nurLeereSeiten set, the page limits play no part.
    if (nurLeereSeiten != 0) {
        return seiteOhneLaufdaten;
    }
    return (vonSeite == 0 || seite >= vonSeite) && (bisSeite == 0 || seite <= bisSeite);
}

DruckPosInfo::DruckPosInfo(bool absolut) : druckModus(absolut ? DRUCKMODUS_ABSOLUT : DRUCKMODUS_FLUSS) {}

// The mode stays at its default, the running flow, and the page range at all pages.
DruckPosInfo::DruckPosInfo(const DruckPosZwangsbedingung& zwang_, const DruckPosition& x_)
    : zwang(zwang_), x(x_) {}

DruckPosInfo::DruckPosInfo(const DruckPosInfoSeite& seite_, int druckModus_, const DruckPosition& x_,
                           const DruckPosition& y_)
    : seite(seite_), druckModus(druckModus_), x(x_), y(y_) {}

Ausrichtung parseAusrichtung(const std::string& text) {
    const std::string value = upper(trimmed(text));
    if (value == "RECHTS") {
        return AUSRICHTUNG_RECHTS;
    }
    if (value == "ZENTRIERT") {
        return AUSRICHTUNG_ZENTRIERT;
    }
    if (value == "LINKSOBEN") {
        return AUSRICHTUNG_LINKSOBEN;
    }
    if (value == "RECHTSOBEN") {
        return AUSRICHTUNG_RECHTSOBEN;
    }
    if (value == "ZENTRIERTOBEN") {
        return AUSRICHTUNG_ZENTRIERTOBEN;
    }
    return AUSRICHTUNG_LINKS;
}

DruckFarbe DruckFarbe::parse(const std::string& text) {
    const std::string value = upper(trimmed(text));
    static const struct {
        const char* name;
        int farbe;
    } farben[] = {{"ROT", ROT},       {"GRUEN", GRUEN},   {"BLAU", BLAU},
                  {"GRAU50", GRAU50}, {"GRAU90", GRAU90}, {"WEISS", WEISS}};
    for (const auto& entry : farben) {
        if (value == entry.name) {
            return DruckFarbe(entry.farbe);
        }
    }
    // SCHWARZ is missing from the table because this fallback yields it.
    return DruckFarbe(SCHWARZ);
}

void DruckFarbe::getRgb(double& rot, double& gruen, double& blau) const {
    switch (farbe) {
    case ROT:
        rot = 1, gruen = 0, blau = 0;
        return;
    case GRUEN:
        rot = 0, gruen = 0.6, blau = 0;
        return;
    case BLAU:
        rot = 0, gruen = 0, blau = 1;
        return;
    case GRAU50:
        rot = gruen = blau = 0.5;
        return;
    case GRAU90:
        rot = gruen = blau = 0.9;
        return;
    case WEISS:
        rot = gruen = blau = 1;
        return;
    // Covers SCHWARZ and also numbers outside the enum, which the constructor accepts.
    default:
        rot = gruen = blau = 0;
        return;
    }
}

} // namespace tarq::print2
