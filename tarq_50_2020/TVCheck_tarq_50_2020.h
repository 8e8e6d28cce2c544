#pragma once

#include "vindelrules/interfaces/ITeilValidierungChecker.h"
#include "vindelrules/interfaces/Regelart.h"

#include <vector>

namespace tarq_50_2020 {

class R_tarq_50_2020;

// The per-field dispatchers of a partial check, one per rule kind, over the trigger lists
// (TeilpruefungAusloeser.h). check runs, for the field with the internal number, the rules of
// its kind in their trigger order on the owner, each with the changed occurrence's index vector as form
// index; a number without rules of the kind does nothing. The owner is borrowed; a checker that
// is not bound throws std::logic_error when it has a rule to run.

// The rules of one kind (Regelart) of the field.
template <int Art> class TVCheckArt_tarq_50_2020 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    void setOwner(R_tarq_50_2020* owner) { owner_ = owner; }
    void check(vindelrules_39_0::MainValidatorController& controller, int interneNummer,
               const std::vector<long>& formIndex) override;

private:
    R_tarq_50_2020* owner_ = nullptr;
};

// The error rules of the field.
using TVCheckFehler_tarq_50_2020 = TVCheckArt_tarq_50_2020<vindelrules_39_0::Regelart::FEHLER>;
// The hint rules of the field.
using TVCheckHinweis_tarq_50_2020 = TVCheckArt_tarq_50_2020<vindelrules_39_0::Regelart::HINWEIS>;

// The error rules of the field, then its hint rules.
class TVCheckAlle_tarq_50_2020 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    // Binds both embedded checkers.
    void setOwner(R_tarq_50_2020* owner);
    void check(vindelrules_39_0::MainValidatorController& controller, int interneNummer,
               const std::vector<long>& formIndex) override;

private:
    TVCheckFehler_tarq_50_2020 fehler_;
    TVCheckHinweis_tarq_50_2020 hinweise_;
};

// The first pass of a partial check over the changed fields; this module has nothing to do there.
class TVCheckPreliminary_tarq_50_2020 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    void setOwner(R_tarq_50_2020* owner) { owner_ = owner; }
    void check(vindelrules_39_0::MainValidatorController&, int, const std::vector<long>&) override {}

private:
    [[maybe_unused]] R_tarq_50_2020* owner_ = nullptr;
};

} // namespace tarq_50_2020
