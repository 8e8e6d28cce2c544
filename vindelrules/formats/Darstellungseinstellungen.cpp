/*
 * Keeps setting texts in a map by key and field; the versions without a field use the empty field,
 * so both share the same entries.
 */
#include "vindelrules/formats/Darstellungseinstellungen.h"

#include <stdexcept>

namespace vindelrules_39_0 {

const std::string& Darstellungseinstellungen::nichtGesetzt() {
    // One static text lets hole return a reference even for a missing entry.
    static const std::string text = "null";
    return text;
}

void Darstellungseinstellungen::setze(const std::string& schluessel, const std::string& feld,
                                      const std::string& wert) {
    // Checked before the map is touched, so a refused call changes nothing.
    if (schluessel.empty())
        throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
                                 "(Schluessel = '" +
                                 schluessel + "', Wert = '" + wert + "')");
    eintraege_.insert_or_assign(Schluessel(schluessel, feld), wert);
}

void Darstellungseinstellungen::setze(const std::string& schluessel, const std::string& wert) {
    setze(schluessel, std::string(), wert);
}

const std::string& Darstellungseinstellungen::hole(const std::string& schluessel,
                                                   const std::string& feld) const {
    // The pair must match exactly: there is no fallback from a named field to the empty one. A
    // stored "null" looks like a missing entry here; enthaelt tells them apart.
    auto it = eintraege_.find(Schluessel(schluessel, feld));
    return it == eintraege_.end() ? nichtGesetzt() : it->second;
}

const std::string& Darstellungseinstellungen::hole(const std::string& schluessel) const {
    return hole(schluessel, std::string());
}

bool Darstellungseinstellungen::enthaelt(const std::string& schluessel, const std::string& feld) const {
    return eintraege_.count(Schluessel(schluessel, feld)) != 0;
}

} // namespace vindelrules_39_0
