#include "comp/tarqqov2/print/formatierer/DatumFormatter.h"

#include <array>

#include "hostprint/DataField.h"

namespace tarq::print2::businesslogic::formatter {

namespace {

// The fields whose range the Kennzahl value restricts to the tax year, by their last eight
// characters.
constexpr std::array<const char*, 3> zeitraumFelder = {"/0500703", "/0501903", "/0503903"};
constexpr std::size_t laengeZeitraum = 21; // "TT.MM.JJJJ-TT.MM.JJJJ"
// TTMMJJJJTTMMJJJJ: the digits up to the end year's start at least.
constexpr std::size_t mindestZiffernZeitraum = 12;

bool istZeitraumFeld(const std::string& kennung) {
    const std::string ende = kennung.size() > 8 ? kennung.substr(kennung.size() - 8) : kennung;
    for (const char* feld : zeitraumFelder) {
        if (ende == feld) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string DatumFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    const std::string datumsformat = context.field->getDatumsformat();
    std::string gedruckt;
    std::string kz;
    if (datumsformat == "MM") {
        gedruckt = wert + "." + context.veranlagungszeitraum;
        kz = gedruckt;
    } else if (datumsformat == "TT.MM.") {
        gedruckt = wert + context.veranlagungszeitraum;
        kz = extractDigits(wert);
    } else if (datumsformat == "JJJJMMTT") {
        // Too short a value to hold year and month prints as an empty text.
        if (wert.size() >= 6) {
            gedruckt = wert.substr(6, 2) + "." + wert.substr(4, 2) + "." + wert.substr(0, 4);
        }
    } else {
        gedruckt = wert;
        kz = extractDigits(wert);
    }
    if (kzWert != nullptr) {
        *kzWert = kz;
    }
    return gedruckt;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.field->getValue();
    if (kzWert == nullptr) {
        return wert;
    }
    const std::string d = extractDigits(wert);
    if (wert.size() != laengeZeitraum || !istZeitraumFeld(context.field->getKennung())) {
        *kzWert = d;
        return wert;
    }
    if (d.size() < mindestZiffernZeitraum) {
        // Not a range of two dates: no part of it lies within the tax year that could be named.
        kzWert->clear();
        return wert;
    }
    const std::string& jahr = context.veranlagungszeitraum;
    const std::string startJahr = d.substr(4, 4);
    const std::string endeJahr = d.substr(12, 4);
    std::string start = d.substr(0, 4);
    std::string ende = d.substr(8, 4);
    if ((startJahr < jahr && endeJahr < jahr) || (startJahr > jahr && endeJahr > jahr)) {
        *kzWert = "keinWert";
        return wert;
    }
    if (startJahr < jahr) {
        start = "0101";
    }
    if (endeJahr > jahr) {
        ende = "3112";
    }
    *kzWert = start + ende;
    return wert;
}

} // namespace tarq::print2::businesslogic::formatter
