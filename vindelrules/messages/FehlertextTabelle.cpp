/*
 * Searches text tables row by row for a matching entry and throws the errors for requests that
 * have none. A search itself reports a miss as null, so the caller decides whether to fall back or
 * to throw.
 */
#include "vindelrules/messages/FehlertextTabelle.h"

#include <stdexcept>

namespace vindelrules_39_0::fehlertext_detail {

const VerifierText* findeVerifierText(std::span<const VerifierText> tabelle, std::string_view key,
                                      int fehlerId) {
    // Row order matters: a JEDER_CODE row ahead of a row with a specific id of the same key hides
    // that row. It also matches id 0, so callers must sort out 0 beforehand.
    for (const VerifierText& zeile : tabelle)
        if (zeile.key == key && (zeile.fehlerId == JEDER_CODE || zeile.fehlerId == fehlerId))
            return &zeile;
    return nullptr;
}

const FormalerText* findeFormalenText(std::span<const FormalerText> tabelle, int nummer) {
    for (const FormalerText& zeile : tabelle)
        if (zeile.nummer == nummer)
            return &zeile;
    return nullptr;
}

void wirfUnbekannteFehlerId(int nummer) {
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(nummer) + "'\n");
}

void wirfUnbekannteKombination(std::string_view key, int fehlerId) {
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(key) + "' und fehlerId '" +
                             std::to_string(fehlerId) + "'\n");
}

} // namespace vindelrules_39_0::fehlertext_detail
