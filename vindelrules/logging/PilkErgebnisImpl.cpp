/*
 * Filters findings on their way to a borrowed result sink. A hint or an error takes the same path:
 * its message id is tested first, and what passes is handed on with its arguments unchanged.
 * Counts are asked of that sink, so a dropped finding adds nothing to them.
 */
#include "vindelrules/logging/PilkErgebnisImpl.h"

namespace vindelrules_39_0 {

namespace {
// The message id of the formal error of a test identification number.
bool wirdVerworfen(const std::string& fehlerId) {
    return fehlerId == "testIDNummer";
}
} // namespace

// Only the pointer is cleared; the sink stays with its owner.
PilkErgebnisImpl::~PilkErgebnisImpl() {
    inner = nullptr;
}

void PilkErgebnisImpl::addHinweis(const std::string& regel, const std::string& fehlerId,
                                  const IIdentifier& feld, const std::string& text, int kategorie,
                                  const IdentifierMenge& referenzen1, const IdentifierMenge& referenzen2,
                                  const IdentifierMenge& referenzen3) {
    // Without a sink the finding is silently discarded, not kept for later.
    if (wirdVerworfen(fehlerId) || inner == nullptr)
        return;
    inner->addHinweis(regel, fehlerId, feld, text, kategorie, referenzen1, referenzen2, referenzen3);
}

void PilkErgebnisImpl::addFehler(const std::string& regel, const std::string& fehlerId,
                                 const IIdentifier& feld, const std::string& text, int kategorie,
                                 const IdentifierMenge& referenzen1, const IdentifierMenge& referenzen2,
                                 const IdentifierMenge& referenzen3) {
    if (wirdVerworfen(fehlerId) || inner == nullptr)
        return;
    inner->addFehler(regel, fehlerId, feld, text, kategorie, referenzen1, referenzen2, referenzen3);
}

// Nothing is counted here, so a missing sink gives 0 for whatever category is asked.
int PilkErgebnisImpl::getAnzahl(int kategorie) const {
    return inner != nullptr ? inner->getAnzahl(kategorie) : 0;
}

} // namespace vindelrules_39_0
