/*
 * Collects hints and errors in one list and counts them by category. Both add methods end in
 * fuegeHinzu and differ only in the kind they store, which the counting does not look at.
 */
#include "vindelrules/meta/ErgebnisFacade.h"

#include <algorithm>

namespace vindelrules_39_0 {

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& meldungsId,
                                const IIdentifier& feld, const std::string& text, int kategorie,
                                const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) {
    fuegeHinzu(HINWEIS, regel, meldungsId, feld, text, kategorie);
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& meldungsId,
                               const IIdentifier& feld, const std::string& text, int kategorie,
                               const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) {
    fuegeHinzu(FEHLER, regel, meldungsId, feld, text, kategorie);
}

int ErgebnisFacade::getAnzahl(int kategorie) const {
    // Goes through the virtual getAnzahlFuer, so overriding that one changes this count too.
    return getAnzahlFuer(std::string(), kategorie);
}

int ErgebnisFacade::getAnzahlFuer(const std::string&, int kategorie) const {
    return static_cast<int>(std::count_if(eintraege.begin(), eintraege.end(), [kategorie](const Eintrag& e) {
        return e.kategorie == kategorie;
    }));
}

void ErgebnisFacade::fuegeHinzu(int art, const std::string& regel, const std::string& meldungsId,
                                const IIdentifier& feld, const std::string& text, int kategorie) {
    // The occurrence is copied, so the entry does not depend on the caller's identifier. The
    // values follow the member order of Eintrag; swapping the texts would still compile.
    eintraege.push_back(Eintrag{meldungsId, art, regel, text,
                                RtInternalIdentifier(feld.getName(), feld.getIndices(), feld.getUsb()),
                                kategorie});
}

} // namespace vindelrules_39_0
