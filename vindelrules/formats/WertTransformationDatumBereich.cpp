/*
 * Converts a date range by halving the value and both formats, running each half through the date
 * conversion of the base class and joining the results around the target's middle character.
 */
#include "vindelrules/formats/WertTransformationDatumBereich.h"

namespace vindelrules_39_0 {

namespace {

// substr throws when it starts beyond the end; a value too short for a second date yields an empty
// text instead.
std::string abPosition(const std::string& text, std::size_t position) {
    return position < text.size() ? text.substr(position) : std::string();
}

} // namespace

WertTransformationDatumBereich::WertTransformationDatumBereich()
    : WertTransformationDatum(grundartenUnd({})) {}

std::string WertTransformationDatumBereich::transformiereWert(const std::string& wert,
                                                              const KonvertierungsInformation& info,
                                                              const IMetaFeld& quelle,
                                                              const IMetaFeld& ziel) const {
    if (textWert(ziel, "Feldtyp") != "DatumBereich")
        return wert;
    const std::string& f = textWert(quelle, "Format");
    const std::string& g = textWert(ziel, "Format");
    // "TT.MM.JJJJ-TT.MM.JJJJ" has 21 characters, so a is 10 and the second date starts at 11; with
    // an even length it starts at a itself.
    const std::size_t a = f.size() / 2;
    const std::size_t b = g.size() / 2;
    const std::size_t zweitesA = a + f.size() % 2;
    const std::size_t zweitesB = b + g.size() % 2;
    const std::string erstes = konvertiereDatum(wert.substr(0, a), info, f.substr(0, a), g.substr(0, b));
    const std::string mitte = g.size() % 2 == 1 ? g.substr(b, 1) : std::string();
    const std::string zweites =
        konvertiereDatum(abPosition(wert, zweitesA), info, abPosition(f, zweitesA), abPosition(g, zweitesB));
    return erstes + mitte + zweites;
}

} // namespace vindelrules_39_0
