#pragma once

#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"

#include <cstdint>
#include <optional>

namespace vindelrules_39_0 {

// The occurrences one template names at one iteration state, as every rule
// operator walks them: a non-repeatable template names exactly the occurrence
// that erzeugeInternalIdentifier makes of it, a repeatable one the occurrences
// of its index space. The space may be narrowed before the walk starts (the
// first hatNaechstes fixes it). Refers to itself while walking, so it is
// neither copied nor moved.
class VorkommenFolge {
public:
    VorkommenFolge(const RtIdentifierTemplate& vorlage, const IterationState& zustand);
    VorkommenFolge(const VorkommenFolge&) = delete;
    VorkommenFolge& operator=(const VorkommenFolge&) = delete;

    bool istWiederholbar() const { return raum_.has_value(); }
    // A repeatable template with an occurrence filter: results resting on it are uncertain.
    bool istGefiltert() const { return istWiederholbar() && vorlage_.getFilter() != nullptr; }
    const RtIdentifierTemplate& getVorlage() const { return vorlage_; }
    // The index space; built on first use for a non-repeatable template (for the
    // tests that every template's space answers), which leaves the walk unchanged.
    TemplateIndexSpace& raum();
    // 1 for a non-repeatable template.
    std::int64_t anzahlTupel();

    bool hatNaechstes();
    // Valid until the next call and while the sequence and its template live: the template's fixed
    // occurrence (RtIdentifierTemplate::getFestesVorkommen) itself, else the one made here.
    const RtInternalIdentifier& naechstes();

private:
    const RtIdentifierTemplate& vorlage_;
    const IterationState& zustand_;
    std::optional<TemplateIndexSpace> raum_;
    std::optional<TemplateIndexSpace> einzelRaum_;
    std::optional<TemplateIndexSpaceIterator> iterator_;
    std::optional<RtInternalIdentifier> aktuell_;
    bool einzelGegeben_ = false;
};

} // namespace vindelrules_39_0
