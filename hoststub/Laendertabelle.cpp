/*
 * Holds a constant table of tax-office prefixes, each row pointing to its check-digit procedure,
 * and answers lookups over it. Searches walk the table from the start, and the first match wins.
 * The office check reduces a number to its prefix and reuses the prefix lookup.
 */
#include "hoststub/Laendertabelle.h"

namespace tarq::hoststub {

namespace {

// The procedures in the form the rules runtime computes them (name, factors, summands).
const Pruefziffernverfahren ELFER{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
const Pruefziffernverfahren ELFER_HANSESTADT{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
const Pruefziffernverfahren ZWEIER{
    "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}};
const Pruefziffernverfahren ELFER_MODIFIZIERT{
    "modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, {}};
const Pruefziffernverfahren ELFER_NRW{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};

const LandEintrag laender[] = {
#define PRAEFIX(praefix, kuerzel, name, vorspann, fa, t1, bezirk, t2, unterscheidung, t3, verfahren)         \
    {praefix, kuerzel, name, vorspann, fa, t1, bezirk, t2, unterscheidung, t3, &verfahren},
#include "hoststub/Laender.def"
#undef PRAEFIX
};

} // namespace

const LandEintrag* landFuerPraefix(int praefix) {
    for (const LandEintrag& land : laender) {
        if (land.praefix == praefix) {
            return &land;
        }
    }
    return nullptr;
}

bool istLandKuerzel(const std::string& kuerzel) {
    for (const LandEintrag& land : laender) {
        if (kuerzel == land.kuerzel) {
            return true;
        }
    }
    return false;
}

bool istFinanzamtBekannt(int finanzamt) {
    // Integer division drops the last two digits: 9203 gives prefix 92. The range check comes
    // first, so 10000 fails without a lookup.
    return finanzamt >= 1000 && finanzamt <= 9999 && landFuerPraefix(finanzamt / 100) != nullptr;
}

} // namespace tarq::hoststub
