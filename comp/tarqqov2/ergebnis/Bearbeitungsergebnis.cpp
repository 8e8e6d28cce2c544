/*
 * Collects errors and hints in two separate lists, which keep the order of adding. The add
 * overloads end in anhaengen, which gives an unused list its first room and then copies or moves
 * the record in; the getters go through one shared bounds check.
 */
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"

#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "hostiface/IFehlertextLookup.h"
#include "util/Convert.h"

#include <stdexcept>
#include <utility>

namespace tarq::qov2 {

namespace {

// The check is written out so that the exception carries this fixed text and not that of the
// standard library's at(). With 2 records, i = 2 already throws.
const RegelpruefungsEintrag& eintragAn(const std::vector<RegelpruefungsEintrag>& eintraege, std::size_t i) {
    if (i >= eintraege.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return eintraege[i];
}

// A list starts with room for this many records: a record is nine texts, and moving all of them
// at each doubling of a small list costs more than the room does.
constexpr std::size_t ANFANGSPLATZ = 32;

} // namespace

// Capacity 0 means that nothing was allocated yet, so a request without hints costs no room for
// them. From the 33rd record on the vector grows by itself.
void Bearbeitungsergebnis::bereiteVor(std::vector<RegelpruefungsEintrag>& liste) {
    if (liste.capacity() == 0) {
        liste.reserve(ANFANGSPLATZ);
    }
}

// Eintrag is deduced as a const reference for the copying overloads and as the plain type for the
// moving ones, so forward copies or moves to match.
template <class Eintrag>
void Bearbeitungsergebnis::anhaengen(std::vector<RegelpruefungsEintrag>& liste, Eintrag&& eintrag) {
    bereiteVor(liste);
    liste.push_back(std::forward<Eintrag>(eintrag));
}

void Bearbeitungsergebnis::addFehler(const RegelpruefungsEintrag& eintrag) {
    anhaengen(fehler, eintrag);
}

void Bearbeitungsergebnis::addFehler(RegelpruefungsEintrag&& eintrag) {
    anhaengen(fehler, std::move(eintrag));
}

void Bearbeitungsergebnis::addHinweis(const RegelpruefungsEintrag& eintrag) {
    anhaengen(hinweise, eintrag);
}

void Bearbeitungsergebnis::addHinweis(RegelpruefungsEintrag&& eintrag) {
    anhaengen(hinweise, std::move(eintrag));
}

void Bearbeitungsergebnis::addFehler(const std::string& ticket, int code, const std::string& text) {
    RegelpruefungsEintrag eintrag;
    eintrag.nutzdatenticket = ticket;
    eintrag.fachlicheFehlerId = util::toString(code);
    eintrag.text = text;
    anhaengen(fehler, std::move(eintrag));
}

void Bearbeitungsergebnis::addFehlerByCode(const std::string& ticket, int code, ProcessingContext& context) {
    addFehler(ticket, code, context.getFehlertextLookup()->getFehlertext(code));
}

const RegelpruefungsEintrag& Bearbeitungsergebnis::getFehler(std::size_t i) const {
    return eintragAn(fehler, i);
}

const RegelpruefungsEintrag& Bearbeitungsergebnis::getHinweis(std::size_t i) const {
    return eintragAn(hinweise, i);
}

} // namespace tarq::qov2
