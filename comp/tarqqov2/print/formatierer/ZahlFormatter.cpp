#include "comp/tarqqov2/print/formatierer/ZahlFormatter.h"

#include "hostprint/DataField.h"
#include "util/NumberText.h"
#include "util/StringUtil.h"

namespace tarq::print2::businesslogic::formatter {

namespace {

const std::string formatFlaeche = "ha/a/m";
const std::string formatJahr = "JJJJ";

// 12345 square metres are 1 ha, 23 a, 45 m: "1/23/45"; short values are padded with zeros.
std::string alsFlaeche(const std::string& wert) {
    std::string text = wert;
    if (text.size() < 5) {
        text.insert(0, 5 - text.size(), '0');
    }
    const std::size_t n = text.size();
    return text.substr(0, n - 4) + "/" + text.substr(n - 4, 2) + "/" + text.substr(n - 2);
}

// A value of a field with two decimal places, stored without its comma, gets one before its
// last two digits ("5" is 0,05). A sign stays in front, so "-5" is "-0,05".
std::string zweiNachkommastellen(const std::string& wert) {
    const bool negativ = !wert.empty() && (wert[0] == '-' || wert[0] == '+');
    const std::string vorzeichen = negativ ? wert.substr(0, 1) : std::string();
    const std::string t = negativ ? wert.substr(1) : wert;
    std::string ergebnis;
    if (t.empty()) {
        ergebnis = "0,00";
    } else if (t.size() == 1) {
        ergebnis = "0,0" + t;
    } else if (t.size() == 2) {
        ergebnis = "0," + t;
    } else if (t[t.size() - 3] == ',') {
        ergebnis = t;
    } else {
        ergebnis = t.substr(0, t.size() - 2) + "," + t.substr(t.size() - 2);
    }
    return vorzeichen + ergebnis;
}

} // namespace

std::string ZahlFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const DataField& field = *context.field;
    const std::string& wert = field.getValue();
    if (field.getFormat() == formatFlaeche) {
        std::string gedruckt = alsFlaeche(wert);
        if (kzWert != nullptr) {
            *kzWert = gedruckt;
        }
        return gedruckt;
    }
    if (field.getFormat() == formatJahr) {
        return wert;
    }
    std::string gedruckt = util::replaceAll(wert, ".", ",");
    if (field.getNachkommastellen() == 2) {
        gedruckt = zweiNachkommastellen(gedruckt);
    }
    // An empty value (possible only without two decimal places) has nothing to group and
    // prints as an empty text.
    if (!gedruckt.empty()) {
        gedruckt = util::insertThousandsSeparators(gedruckt);
    }
    if (kzWert != nullptr) {
        *kzWert = gedruckt;
    }
    return gedruckt;
}

} // namespace tarq::print2::businesslogic::formatter
