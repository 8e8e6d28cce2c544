#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Numbers and money amounts ("Zahl", "GeldBetragOhneCent", "GeldBetragMitCent"): RUNDEN,
// AUFRUNDEN, ABRUNDEN, VORZEICHEN_WECHSEL, the three rounding kinds with sign change, NONE
// (KONSTANTE_ZUORDNUNG through the base). The value is read with the source's "DezimalTrenner" as
// an exact decimal number and written with the target's decimal places and "DezimalTrenner".
class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();

    // Rounding kinds round to a whole number and write the target's "Nachkommastellen";
    // VORZEICHEN_WECHSEL keeps the places of the value (at most the target's
    // "MaxNachkommastellen" when the target has none); NONE pads the decimal places. With the
    // request's flag a negative result becomes zero.
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;

    // Pads the places after the separator (the first '.', else the first ',') with zeros up to
    // n; a text without separator gets '.' and n zeros. n <= 0 leaves the text unchanged.
    static std::string ergaenzeNachkommastellen(const std::string& text, int n);
    // Removes trailing zeros while more than n places follow the separator, then a separator
    // left at the end; a text without separator is unchanged.
    static std::string entferneNachkommaNullen(const std::string& text, int n);
    // "Feldtyp" is "Zahl", "GeldBetragMitCent" or "GeldBetragOhneCent".
    static bool istZahlFeld(const IMetaFeld& feld);
};

} // namespace vindelrules_39_0
