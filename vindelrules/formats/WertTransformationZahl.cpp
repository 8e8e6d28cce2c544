/*
 * Turns a number text from the source's notation into the target's. For NONE it works on the
 * characters alone, padding decimals and swapping the separator; the rounding and sign kinds go
 * through a RationalNumber that is rounded or negated and written out again. Both paths meet at
 * the end, where the flag can turn a negative result into zero and a remaining comma becomes the
 * target's separator.
 */
#include "vindelrules/formats/WertTransformationZahl.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/values/RationalNumber.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace K = Konvertierungsart;

namespace {

// The decimal separator of a number text: the first '.', else the first ','.
std::size_t trennerPosition(const std::string& text) {
    const std::size_t punkt = text.find('.');
    return punkt != std::string::npos ? punkt : text.find(',');
}

// The kinds with sign change round like their plain counterparts, since the sign is handled
// separately; RUNDEN and RUNDEN_UND_VORZEICHEN_WECHSEL take the default.
int rundungsart(int art) {
    switch (art) {
    case K::AUFRUNDEN:
    case K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
        return RationalNumber::AUFRUNDEN;
    case K::ABRUNDEN:
    case K::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
        return RationalNumber::ABRUNDEN;
    default:
        return RationalNumber::NAECHSTE;
    }
}

const RationalNumber MINUS_EINS(-1);

} // namespace

// KONSTANTE_ZUORDNUNG is not among the kinds: transformiere answers it before any check.
WertTransformationZahl::WertTransformationZahl()
    : WertTransformation({K::RUNDEN, K::AUFRUNDEN, K::ABRUNDEN, K::VORZEICHEN_WECHSEL,
                          K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, K::ABRUNDEN_UND_VORZEICHEN_WECHSEL,
                          K::RUNDEN_UND_VORZEICHEN_WECHSEL, K::NONE}) {}

bool WertTransformationZahl::istZahlFeld(const IMetaFeld& feld) {
    const std::string& typ = textWert(feld, "Feldtyp");
    return typ == "Zahl" || typ == "GeldBetragMitCent" || typ == "GeldBetragOhneCent";
}

std::string WertTransformationZahl::ergaenzeNachkommastellen(const std::string& text, int n) {
    if (n <= 0)
        return text;
    const std::size_t trenner = trennerPosition(text);
    if (trenner == std::string::npos)
        return text + "." + std::string(static_cast<std::size_t>(n), '0');
    // "12,5" with n = 3 has one place and gets two zeros: "12,500". Surplus places are not cut
    // off.
    const std::size_t stellen = text.size() - trenner - 1;
    if (stellen >= static_cast<std::size_t>(n))
        return text;
    return text + std::string(static_cast<std::size_t>(n) - stellen, '0');
}

std::string WertTransformationZahl::entferneNachkommaNullen(const std::string& text, int n) {
    const std::size_t trenner = trennerPosition(text);
    if (trenner == std::string::npos)
        return text;
    std::string ergebnis = text;
    // Signed, so that the comparison with the int n holds for a negative n too. The separator ends
    // the loop at the latest, which keeps zeros before it: "100,00" with n = 0 becomes "100".
    const auto stellen = [&] { return static_cast<long long>(ergebnis.size() - trenner - 1); };
    while (stellen() > n && ergebnis.back() == '0')
        ergebnis.pop_back();
    if (ergebnis.back() == '.' || ergebnis.back() == ',')
        ergebnis.pop_back();
    return ergebnis;
}

std::string WertTransformationZahl::transformiereWert(const std::string& wert,
                                                      const KonvertierungsInformation& info,
                                                      const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // For a target that is no number field both stay 0, so no decimals are demanded.
    int n = 0;
    int x = 0;
    if (istZahlFeld(ziel)) {
        n = intWert(ziel, "Nachkommastellen");
        x = intWert(ziel, "MaxNachkommastellen");
    }
    const char s = zeichenWert(quelle, "DezimalTrenner");
    const char t = zeichenWert(ziel, "DezimalTrenner");
    const int art = info.konvertierungsart;

    std::string ergebnis;
    if (art == K::NONE) {
        // A whole number gets t directly, because ergaenzeNachkommastellen would append a '.' that
        // the swap of s for t misses when s is a comma. "12" with n = 2 and t = ',' gives "12,00".
        if (n > 0 && trennerPosition(wert) == std::string::npos)
            ergebnis = replaceChar(wert, s, t) + t + std::string(static_cast<std::size_t>(n), '0');
        else
            ergebnis = replaceChar(ergaenzeNachkommastellen(wert, n), s, t);
    } else {
        const RationalNumber zahl(replaceChar(wert, s, '.'));
        // Written out, an invalid number would read "Ungueltiger Wert".
        if (zahl.istUngueltig())
            throw std::runtime_error("Der Wert '" + wert + "' ist keine darstellbare Zahl.");
        switch (art) {
        case K::RUNDEN:
        case K::AUFRUNDEN:
        case K::ABRUNDEN:
            ergebnis = zahl.runde(0, rundungsart(art)).toString(n, rundungsart(art));
            break;
        case K::RUNDEN_UND_VORZEICHEN_WECHSEL:
        case K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
        case K::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            // Rounding precedes the sign change, so its direction is judged on the original value
            // and not on the negated one.
            ergebnis = (zahl.runde(0, rundungsart(art)) * MINUS_EINS).toString(n, rundungsart(art));
            break;
        case K::VORZEICHEN_WECHSEL: {
            int stellen = n;
            const std::size_t trenner = wert.find(s);
            // "1,50" with n = 0 and x = 2 is written with two places, and the trailing zero is
            // then removed, leaving one decimal.
            if (n == 0 && trenner != std::string::npos)
                stellen = std::min(static_cast<int>(wert.size() - trenner - 1), x);
            ergebnis =
                entferneNachkommaNullen((zahl * MINUS_EINS).toString(stellen, RationalNumber::NAECHSTE), n);
            break;
        }
        default:
            throw std::runtime_error("Konvertierungsart '" + std::to_string(art) +
                                     "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
        }
    }
    // Applies to NONE as well. The minus is looked for in the finished text, and the zero is built
    // with n places: "-3,00" becomes "0,00" for n = 2 and t = ','.
    if (info.flag && ergebnis.find('-') != std::string::npos)
        ergebnis = replaceChar(ergaenzeNachkommastellen("0", n), '.', t);
    return replaceChar(ergebnis, ',', t);
}

} // namespace vindelrules_39_0
