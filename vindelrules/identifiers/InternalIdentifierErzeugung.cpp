/*
 * Turns an iteration state into the identifier of one concrete occurrence, either from a template
 * whose bounds may refer to the state or straight from the state's tuple. Both ways treat position
 * 0 as the USB and the later positions as indices, and both replace the iterating marker with the
 * semantic one. The text itself then travels in the spec, where a spec already given takes
 * precedence over the state's semantic value.
 */
#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"

#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Reads only the lower bound, so the template overload first rejects further ranges whose bounds
// differ. With the state [1, 3, 7], a bound of -1 at position 2 gives 7, while a plain 5 stays 5.
int loeseAuf(const IndexBereich& bereich, std::size_t position, const IterationState& zustand) {
    if (bereich.von == ReservierterIndex::SEMANTISCH_ITERIEREN)
        return ReservierterIndex::SEMANTISCH;
    if (bereich.von == ReservierterIndex::AKTUELL)
        return static_cast<int>(zustand.get(position));
    return bereich.von;
}

} // namespace

RtInternalIdentifier erzeugeInternalIdentifier(const RtIdentifierTemplate& vorlage,
                                               const IterationState& zustand) {
    for (const IndexBereich& bereich : vorlage.getWeitereIndizes())
        if (bereich.von != bereich.bis)
            throw std::invalid_argument(
                "Internal error: the method must not be called for repeatable templates!");

    const int usb = loeseAuf(vorlage.getErsterIndex(), 0, zustand);
    // Built in place: an occurrence's few indices fit into the sequence without a heap block.
    IndexFolge indizes;
    indizes.reserve(vorlage.getWeitereIndizes().size());
    bool semantisch = false;
    for (std::size_t i = 0; i < vorlage.getWeitereIndizes().size(); ++i) {
        indizes.push_back(loeseAuf(vorlage.getWeitereIndizes()[i], i + 1, zustand));
        // Tests the resolved value, so a bound that was -4 from the start counts as well as one
        // turned from -6.
        semantisch = semantisch || indizes.back() == ReservierterIndex::SEMANTISCH;
    }

    SemanticIndexSpec spec;
    if (const SemanticIndexTemplate* sit = vorlage.getSemanticIndexTemplate())
        spec = sit->aufloesen(zustand);
    if (semantisch && spec.istKeiner())
        spec = SemanticIndexSpec(zustand.getSemantischerWert());
    return RtInternalIdentifier(vorlage.getName(), std::move(indizes), usb, vorlage.getAttribut(),
                                std::move(spec));
}

RtInternalIdentifier erzeugeInternalIdentifier(const std::string& name, const IterationState& zustand,
                                               const std::string& attribut, const SemanticIndexSpec& spec) {
    // Has to come first: get(0) throws on a state without indices, and size() - 1 and begin() + 1
    // below rely on at least one.
    const int usb = static_cast<int>(zustand.get(0));
    // The state's indices after the USB, read where they stand.
    const std::vector<long>& tupel = zustand.getIndizes();
    IndexFolge indizes;
    indizes.reserve(tupel.size() - 1);
    bool semantisch = false;
    // The state [1, 2, -6] with the text "A" gives USB 1, indices [2, -4] and, if no spec was
    // passed, a spec built from "A".
    for (auto it = tupel.begin() + 1; it != tupel.end(); ++it) {
        const long index = *it;
        if (index == ReservierterIndex::SEMANTISCH_ITERIEREN) {
            indizes.push_back(ReservierterIndex::SEMANTISCH);
            semantisch = true;
        } else {
            indizes.push_back(static_cast<int>(index));
        }
    }
    SemanticIndexSpec semantik = spec;
    if (semantik.istKeiner() && semantisch)
        semantik = SemanticIndexSpec(zustand.getSemantischerWert());
    return RtInternalIdentifier(name, std::move(indizes), usb, attribut, std::move(semantik));
}

RtInternalIdentifier erzeugeInternalIdentifier(const std::string& name, const IterationState& zustand) {
    return erzeugeInternalIdentifier(name, zustand, std::string(), SemanticIndexSpec());
}

} // namespace vindelrules_39_0
