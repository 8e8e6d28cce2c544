#pragma once

// A declaration that satisfies every rule: the fully filled data set of the formal check with the
// changes below. That data set fills every field, so it also fills fields whose mere presence a
// rule reports or that exclude each other, and some of its sums do not add up.

#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarq_50_2020::validator_test {

// One change of the data set: the value of the field's row becomes wert; nullptr removes it.
struct Aenderung {
    const char* feld;
    int zeile;
    const char* wert;
};

// clang-format off
inline const std::vector<Aenderung> stimmigeAenderungen = {
    // Supplementary statements and a transfer of the business as a whole are always a hint for the
    // tax office.
    {"3002201", 1, nullptr},
    {"3002202", 1, nullptr},
    {"3105602", 1, nullptr},
    // Not a small business: a small business may not declare most of the rest.
    {"3002301", 1, nullptr},
    {"3002401", 1, nullptr},
    // The lines of 3005801/3005901 and 3102801/3102901 are not in the declared tax sum 3006001.
    {"3005801", 1, nullptr},
    {"3005901", 1, nullptr},
    {"3102801", 1, nullptr},
    {"3102901", 1, nullptr},
    // Sum of the further tax-free turnovers with input-tax deduction: 3500 + 700 + 0 + 0.
    {"3104201", 1, "4200"},
    // Bank details either by account number or by IBAN/BIC; the account holder is the entrepreneur.
    {"3200902", 1, nullptr},
    {"3200905", 1, nullptr},
    // Total of the represented entrepreneurs' sums: 12000 + 3000.
    {"3300301", 1, "15000"},
    // Identification numbers belong to income-tax declarations only.
    {"ID", 1, nullptr},
    {"IDEhefrau", 1, nullptr},
};
// clang-format on

// The rows of the data set with the changes applied, in the data set's order.
inline std::vector<formale_pruefung_test::DatensatzZeile> stimmigeZeilen() {
    std::vector<formale_pruefung_test::DatensatzZeile> zeilen;
    for (const formale_pruefung_test::DatensatzZeile& z : formale_pruefung_test::vollstaendigerDatensatz) {
        const auto aenderung =
            std::find_if(stimmigeAenderungen.begin(), stimmigeAenderungen.end(), [&](const Aenderung& a) {
                return std::string(a.feld) == z.feld && a.zeile == z.zeile;
            });
        if (aenderung == stimmigeAenderungen.end())
            zeilen.push_back(z);
        else if (aenderung->wert != nullptr)
            zeilen.push_back({z.feld, z.zeile, aenderung->wert});
    }
    return zeilen;
}

inline formale_pruefung_test::MapDaten stimmigeErklaerung() {
    formale_pruefung_test::MapDaten daten;
    for (const formale_pruefung_test::DatensatzZeile& z : stimmigeZeilen())
        daten.mit(z.feld, {1, z.zeile}, z.wert);
    return daten;
}

} // namespace tarq_50_2020::validator_test
