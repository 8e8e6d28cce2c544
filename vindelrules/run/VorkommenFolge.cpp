/*
 * Hands out a template's occurrences on one of two paths, settled in the constructor: with raum_
 * filled an iterator over it steps, without it einzelGegeben_ lets exactly one occurrence out. The
 * iterator is made by whichever of hatNaechstes and naechstes runs first, so raum_ has to be
 * narrowed before that.
 */
#include "vindelrules/run/VorkommenFolge.h"

#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"

#include <stdexcept>

namespace vindelrules_39_0 {

VorkommenFolge::VorkommenFolge(const RtIdentifierTemplate& vorlage, const IterationState& zustand)
    : vorlage_(vorlage), zustand_(zustand) {
    if (vorlage.istWiederholbar())
        raum_.emplace(vorlage, zustand);
}

TemplateIndexSpace& VorkommenFolge::raum() {
    if (raum_)
        return *raum_;
    // Kept apart from raum_, since a filled raum_ is what marks the template as repeatable.
    if (!einzelRaum_)
        einzelRaum_.emplace(vorlage_, zustand_);
    return *einzelRaum_;
}

std::int64_t VorkommenFolge::anzahlTupel() {
    return raum_ ? raum_->tupleCount() : 1;
}

bool VorkommenFolge::hatNaechstes() {
    if (!raum_)
        return !einzelGegeben_;
    if (!iterator_)
        iterator_.emplace(*raum_);
    return iterator_->hasNext();
}

const RtInternalIdentifier& VorkommenFolge::naechstes() {
    if (!raum_) {
        if (einzelGegeben_)
            throw std::runtime_error("NoSuchElement");
        einzelGegeben_ = true;
        if (const RtInternalIdentifier* fest = vorlage_.getFestesVorkommen())
            return *fest;
        return aktuell_.emplace(erzeugeInternalIdentifier(vorlage_, zustand_));
    }
    if (!iterator_)
        iterator_.emplace(*raum_);
    return aktuell_.emplace(iterator_->next());
}

} // namespace vindelrules_39_0
