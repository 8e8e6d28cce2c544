/*
 * Appends findings to one list in the order of the calls, then hands the same arguments to the
 * inner sink if there is one. Errors and hints share that list and differ in a flag. The recorded
 * entries never feed into the counts.
 */
#include "vindelrules/run/ErgebnisWrapper.h"

namespace vindelrules_39_0 {

void ErgebnisWrapper::addHinweis(const std::string& regel, const std::string& fehlerId,
                                 const IIdentifier& feld, const std::string& text, int kategorie,
                                 const IdentifierMenge& referenzen1, const IdentifierMenge& referenzen2,
                                 const IdentifierMenge& referenzen3) {
    // The three reference sets are not part of the entry; they reach the inner sink alone.
    eintraege.push_back(Eintrag{regel, fehlerId, RtExternalIdentifier(feld), text, kategorie, false});
    if (inner != nullptr)
        inner->addHinweis(regel, fehlerId, feld, text, kategorie, referenzen1, referenzen2, referenzen3);
}

void ErgebnisWrapper::addFehler(const std::string& regel, const std::string& fehlerId,
                                const IIdentifier& feld, const std::string& text, int kategorie,
                                const IdentifierMenge& referenzen1, const IdentifierMenge& referenzen2,
                                const IdentifierMenge& referenzen3) {
    eintraege.push_back(Eintrag{regel, fehlerId, RtExternalIdentifier(feld), text, kategorie, true});
    if (inner != nullptr)
        inner->addFehler(regel, fehlerId, feld, text, kategorie, referenzen1, referenzen2, referenzen3);
}

// Without an inner sink the count is 0 even when findings were recorded.
int ErgebnisWrapper::getAnzahl(int kategorie) const {
    return inner != nullptr ? inner->getAnzahl(kategorie) : 0;
}

} // namespace vindelrules_39_0
