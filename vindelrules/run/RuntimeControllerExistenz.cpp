// The existence operators of RuntimeController: whether the occurrences of a
// template list hold values, are empty, or whether forms and containers exist.

#include "vindelrules/identifiers/SemanticIndex.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/run/VorkommenDurchlauf.h"

namespace vindelrules_39_0 {

namespace {

using namespace Bedingung;

// The path under which the semantic index register knows a top container.
std::string containerPfad(const std::string& name) {
    // An empty name becomes "/", while "A" and "/A" both become "/A", so callers may pass either
    // form.
    return !name.empty() && name.front() == '/' ? name : "/" + name;
}

using Antwort = std::optional<BedingungsErgebnis>;

// A repeatable template with an occurrence filter: results resting on it are uncertain.
bool einerGefiltert(const TemplateListe& liste) {
    // The list is judged by its templates and not by the occurrences a walk has visited, so a
    // filtered repeatable template makes the result uncertain even if the walk met nothing under
    // it.
    for (const RtIdentifierTemplate& vorlage : liste)
        if (vorlage.istWiederholbar() && vorlage.getFilter() != nullptr)
            return true;
    return false;
}

} // namespace

// Searches for a counterexample: the first occurrence that is not occupied ends the walk with
// NICHT_ERFUELLT, and a walk that ends without an answer means the condition holds.
BedingungsErgebnis RuntimeController::alleBelegt(const IterationState& zustand, const TemplateListe& liste) {
    const Antwort antwort = durchlaufe<BedingungsErgebnis>(
        zustand, liste, Eingrenzung::KEINE, Luecken::BESUCHEN,
        [this](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
            // NICHT_AUSWERTBAR fails here just like LEER, because a value that cannot be evaluated
            // does not prove that the occurrence is occupied.
            if (belegungsStatus(vorkommen, false) != BELEGT)
                return NICHT_ERFUELLT;
            return std::nullopt;
        });
    if (antwort)
        return *antwort;
    return einerGefiltert(liste) ? ERFUELLT_UNSICHER : ERFUELLT;
}

// The mirror of alleBelegt, with strict emptiness as the test. A walk without a counterexample
// gives ERFUELLT_UNSICHER and not ERFUELLT, so callers should compare with NICHT_ERFUELLT, as
// nichtGenauEinerBelegt does.
BedingungsErgebnis RuntimeController::alleLeer(const IterationState& zustand, const TemplateListe& liste) {
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::TEILPRUEFUNG, Luecken::BESUCHEN,
               [this](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
                   if (belegungsStatus(vorkommen, true) != LEER)
                       return NICHT_ERFUELLT;
                   return std::nullopt;
               })
        .value_or(ERFUELLT_UNSICHER);
}

// The first occupied occurrence decides, and its own filter state sets the certainty. A later
// occurrence without a filter is not sought, so a filtered hit in front of it still gives
// ERFUELLT_UNSICHER.
BedingungsErgebnis RuntimeController::einerBelegt(const IterationState& zustand, const TemplateListe& liste) {
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::UEBERSPRINGEN,
               [this](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
                   if (belegungsStatus(vorkommen, false) == BELEGT)
                       return folge.istGefiltert() ? ERFUELLT_UNSICHER : ERFUELLT;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

// Gaps are visited here, unlike in einerBelegt, because a gap can be the empty place that is
// looked for. A hit stays uncertain even without a filter.
BedingungsErgebnis RuntimeController::einerLeer(const IterationState& zustand, const TemplateListe& liste) {
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::KEINE, Luecken::BESUCHEN,
               [this](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
                   if (belegungsStatus(vorkommen, true) == LEER)
                       return ERFUELLT_UNSICHER;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

BedingungsErgebnis RuntimeController::teilweiseBelegt(const IterationState& zustand,
                                                      const TemplateListe& liste) {
    // NICHT_AUSWERTBAR doubles as the mark for "no status seen yet". This works because
    // occurrences with that status are skipped before the comparison and so never reach this
    // variable.
    BedingungsErgebnis erster = NICHT_AUSWERTBAR;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::KEINE, Luecken::BESUCHEN,
               [this, &erster](VorkommenFolge&, const RtInternalIdentifier& vorkommen) -> Antwort {
                   // The loose question comes first and LEER is then asked again strictly. The
                   // skip below follows both questions, so a strict answer of NICHT_AUSWERTBAR is
                   // left out as well. Statuses BELEGT, NICHT_AUSWERTBAR, LEER give
                   // ERFUELLT_UNSICHER at the third occurrence; BELEGT, BELEGT gives
                   // NICHT_ERFUELLT.
                   BedingungsErgebnis status = belegungsStatus(vorkommen, false);
                   // Emptiness counts only when it is confirmed strictly.
                   if (status == LEER)
                       status = belegungsStatus(vorkommen, true);
                   if (status == NICHT_AUSWERTBAR)
                       return std::nullopt;
                   if (erster == NICHT_AUSWERTBAR)
                       erster = status;
                   else if (status != erster)
                       return ERFUELLT_UNSICHER;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

BedingungsErgebnis RuntimeController::mehrAlsEinerBelegt(const IterationState& zustand,
                                                         const TemplateListe& liste) {
    // Counts occupied occurrences across the whole list, so two templates with one value each are
    // enough.
    int anzahl = 0;
    // A repeatable template with a filter contributed a counted occurrence.
    bool gefiltertGezaehlt = false;
    return durchlaufe<BedingungsErgebnis>(
               zustand, liste, Eingrenzung::DATEN, Luecken::BESUCHEN,
               [&](VorkommenFolge& folge, const RtInternalIdentifier& vorkommen) -> Antwort {
                   if (belegungsStatus(vorkommen, false) != BELEGT)
                       return std::nullopt;
                   // Updated before the count is tested, so that the filter of the second
                   // occurrence also weighs in. A filtered first value and an unfiltered second
                   // one give ERFUELLT_UNSICHER.
                   gefiltertGezaehlt = gefiltertGezaehlt || folge.istGefiltert();
                   if (++anzahl == 2)
                       return gefiltertGezaehlt ? ERFUELLT_UNSICHER : ERFUELLT;
                   return std::nullopt;
               })
        .value_or(NICHT_ERFUELLT);
}

BedingungsErgebnis RuntimeController::nichtGenauEinerBelegt(const IterationState& zustand,
                                                            const TemplateListe& liste) {
    // "Not exactly one" means none or at least two, and each half gets its own walk. With one
    // occupied occurrence alleLeer answers NICHT_ERFUELLT, the count in mehrAlsEinerBelegt stops
    // at 1, and the result is NICHT_ERFUELLT.
    if (alleLeer(zustand, liste) != NICHT_ERFUELLT)
        return ERFUELLT_UNSICHER;
    return mehrAlsEinerBelegt(zustand, liste);
}

// Looks the container up by usb number first and by instance within it. A 0 for either number
// means that any will do, so the wildcard cases are settled before a reserved index is resolved.
BedingungsErgebnis RuntimeController::containerVorhanden(const std::string& container, int instanz, int usb,
                                                         const IterationState& zustand,
                                                         const RtIdentifierTemplate& vorlage) {
    const RunDataStore::UsbInstanzen* register_ = daten->findeContainer(container);
    if (register_ == nullptr)
        return NICHT_ERFUELLT;
    if (instanz == 0 && usb == 0)
        return ERFUELLT;
    if (instanz == 0)
        return register_->count(usb) != 0 ? ERFUELLT : NICHT_ERFUELLT;
    // Without a usb number the instance is searched under each entry, and its number is compared
    // as given, without resolving reserved indexes.
    if (usb == 0) {
        for (const auto& [nummer, instanzen] : *register_)
            if (instanzen.count(instanz) != 0)
                return ERFUELLT;
        return NICHT_ERFUELLT;
    }
    const auto eintrag = register_->find(usb);
    if (eintrag == register_->end())
        return NICHT_ERFUELLT;
    // A plain instance number stays as it is. The two reserved indexes are replaced by the index
    // registered for a semantic value; if there is no state or template to take that value from,
    // the reserved number itself is looked up.
    int gesucht = instanz;
    if (instanz == ReservierterIndex::SEMANTISCH_ITERIEREN && !zustand.istLeer()) {
        gesucht = daten->semantischerIndex(containerPfad(container), {}, zustand.getSemantischerWert());
    } else if (instanz == ReservierterIndex::SEMANTISCH && !vorlage.istLeer()) {
        const SemanticIndexTemplate* semantik = vorlage.getSemanticIndexTemplate();
        if (semantik != nullptr && semantik->getArt() != SemanticIndexTemplate::KEINER) {
            // The semantic value is either literal text or the stored value of another occurrence,
            // which has to be read before the index can be found.
            const SemanticIndexSpec spec = semantik->aufloesen(zustand);
            const std::string wert =
                spec.istIdentifier() ? daten->getWert(*spec.getIdentifier()) : spec.getText();
            gesucht = daten->semantischerIndex(containerPfad(container), {}, wert);
        }
    }
    return eintrag->second.count(gesucht) != 0 ? ERFUELLT : NICHT_ERFUELLT;
}

BedingungsErgebnis RuntimeController::containerFehlt(const std::string& container, int instanz, int usb,
                                                     const IterationState& zustand,
                                                     const RtIdentifierTemplate& vorlage) {
    // In a partial check a container may be absent simply because it was not delivered, so absence
    // is not reported. Otherwise absence gives ERFUELLT_UNSICHER at best, never ERFUELLT.
    if (istTeilpruefung())
        return NICHT_ERFUELLT;
    if (containerVorhanden(container, instanz, usb, zustand, vorlage) != NICHT_ERFUELLT)
        return NICHT_ERFUELLT;
    return ERFUELLT_UNSICHER;
}

BedingungsErgebnis RuntimeController::vordruckVorhanden(const std::string& vordruck, int instanz, int usb) {
    // Forms live in the same register as containers. State and template are passed freshly
    // constructed, as this operator has no loop or template to take a semantic value from.
    return containerVorhanden(vordruck, instanz, usb, IterationState(), RtIdentifierTemplate());
}

BedingungsErgebnis RuntimeController::vordruckFehlt(const std::string& vordruck, int instanz, int usb,
                                                    const RtIdentifierTemplate& vorlage) {
    // Unlike vordruckVorhanden this hands the template on, so an instance of SEMANTISCH can be
    // resolved through it.
    return containerFehlt(vordruck, instanz, usb, IterationState(), vorlage);
}

// Reports a gap in the rows: the current row holds a value while the row before it is empty. With
// row 3 occupied and row 2 empty the answer is ERFUELLT_UNSICHER; one template in row 2 that is
// not strictly empty turns it into NICHT_ERFUELLT.
BedingungsErgebnis RuntimeController::zeilenNichtAufsteigend(const IterationState& zustand,
                                                             const TemplateListe& liste) {
    if (logger != nullptr && logger->isDebugEnabled())
        logger->debug("zeilenNichtAufsteigend");
    const long zeile = zustand.get(2);
    // A row below 2 has no row before it.
    if (zeile <= 1 || einerBelegt(zustand, liste) == NICHT_ERFUELLT)
        return NICHT_ERFUELLT;
    // Positions 0 and 1 are kept, so the comparison stays within the same outer indexes and moves
    // back by one row.
    const IterationState vorher({zustand.get(0), zustand.get(1), zeile - 1});
    for (const RtIdentifierTemplate& vorlage : liste) {
        const TemplateIndexSpace raum(vorlage, vorher);
        if (belegungsStatus(raum.firstIdentifier(), true) != LEER)
            return NICHT_ERFUELLT;
    }
    return ERFUELLT_UNSICHER;
}

} // namespace vindelrules_39_0
