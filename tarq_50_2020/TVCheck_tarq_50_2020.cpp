/*
 * Runs the rules that changed fields trigger in a partial check. pruefeTeilvalidierung picks a
 * checker for the rule kind and walks the changed fields twice, first with the preliminary checker
 * and then with the chosen one. A checker looks up the triggers by internal number and kind and
 * runs them on the rule set it was bound to, so setOwner has to come before check.
 */
#include "tarq_50_2020/TVCheck_tarq_50_2020.h"

#include "tarq_50_2020/RegelAufruf.h"
#include "tarq_50_2020/TeilpruefungAusloeser.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/Regelart.h"

#include <memory>
#include <stdexcept>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::MainValidatorController;
using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

void pruefeAusloeser(R_tarq_50_2020* owner, MainValidatorController& controller, int interneNummer, int art,
                     const std::vector<long>& formIndex) {
    // The range points into constant data already sorted by trigger place, so the loop order is
    // the run order.
    for (const TeilpruefungAusloeser& ausloeser : ausloeserVon(interneNummer, art)) {
        if (owner == nullptr)
            throw std::logic_error("Der Teilpruefungs-Checker ist an keinen Regelsatz gebunden.");
        fuehreRegelAus(*owner, controller, ausloeser.regel, formIndex);
    }
}

// Binding happens here because setOwner is called on the concrete checker type; afterwards the
// caller holds only the interface.
template <typename Checker>
std::unique_ptr<vindelrules_39_0::ITeilValidierungChecker> gebunden(R_tarq_50_2020* owner) {
    auto checker = std::make_unique<Checker>();
    checker->setOwner(owner);
    return checker;
}

// The checker of the rule kind, bound to the rule set.
std::unique_ptr<vindelrules_39_0::ITeilValidierungChecker> checkerFuer(int regelart, R_tarq_50_2020* owner) {
    switch (regelart) {
    case FEHLER:
        return gebunden<TVCheckFehler_tarq_50_2020>(owner);
    case HINWEIS:
        return gebunden<TVCheckHinweis_tarq_50_2020>(owner);
    case ALLE:
        return gebunden<TVCheckAlle_tarq_50_2020>(owner);
    default:
        regelartNichtUnterstuetzt(regelart);
    }
}

std::vector<long> formIndexVon(const vindelrules_39_0::RtInternalIdentifier& vorkommen) {
    return std::vector<long>(vorkommen.getIndizes().begin(), vorkommen.getIndizes().end());
}

} // namespace

template <int Art>
void TVCheckArt_tarq_50_2020<Art>::check(MainValidatorController& controller, int interneNummer,
                                         const std::vector<long>& formIndex) {
    pruefeAusloeser(owner_, controller, interneNummer, Art, formIndex);
}

// The body of check is defined in this file, so other files can link only against these two kinds.
// ALLE has no instance: trigger rows carry the kind of a single rule, and both kinds together are
// handled by TVCheckAlle_tarq_50_2020.
template class TVCheckArt_tarq_50_2020<FEHLER>;
template class TVCheckArt_tarq_50_2020<HINWEIS>;

void TVCheckAlle_tarq_50_2020::setOwner(R_tarq_50_2020* owner) {
    fehler_.setOwner(owner);
    hinweise_.setOwner(owner);
}

void TVCheckAlle_tarq_50_2020::check(MainValidatorController& controller, int interneNummer,
                                     const std::vector<long>& formIndex) {
    // Two changed fields A and B run as errors of A, hints of A, errors of B, hints of B. A full
    // run does the reverse within a group and takes hints first.
    fehler_.check(controller, interneNummer, formIndex);
    hinweise_.check(controller, interneNummer, formIndex);
}

// The runtime hands one trigger per changed field: its changed occurrences merged into one
// pattern (an index on which they differ is 0, which a body's walk takes as every row). So each
// field's rules run once per partial check, over all of its changed occurrences.
void R_tarq_50_2020::pruefeTeilvalidierung(MainValidatorController& controller,
                                           const vindelrules_39_0::ValidierungsModus& modus,
                                           const vindelrules_39_0::TeilvalidierungsAusloeser& ausloeser) {
    // Chosen before both passes, so an unsupported kind throws before a field is looked at, even
    // when no field has changed.
    const std::unique_ptr<vindelrules_39_0::ITeilValidierungChecker> checker =
        checkerFuer(modus.regelart, this);
    TVCheckPreliminary_tarq_50_2020 vorab;
    vorab.setOwner(this);
    // The changed fields arrive by name but the trigger lists are keyed by number, so both passes
    // translate through the metadata.
    const vindelrules_39_0::IMetaDataValidierung& metaDaten = meta_->getMetaDataValidierung();
    for (const auto& [name, vorkommen] : ausloeser)
        vorab.check(controller, metaDaten.getInterneNummer(name), formIndexVon(vorkommen));
    for (const auto& [name, vorkommen] : ausloeser)
        checker->check(controller, metaDaten.getInterneNummer(name), formIndexVon(vorkommen));
}

} // namespace tarq_50_2020
