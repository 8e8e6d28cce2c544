/*
 * Describes where a semantic index comes from and turns that into a concrete spec once an
 * iteration state is known. The factories choose the kind, and aufloesen branches on it: a fixed
 * spec is handed out unchanged, a template is resolved against the state. Only the member that
 * fits the kind is filled and the other keeps its default, so the ordering can compare both
 * members without branching on the kind.
 */
#include "vindelrules/identifiers/SemanticIndexTemplate.h"

#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <utility>

namespace vindelrules_39_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : art_(KEINER) {}

SemanticIndexTemplate::SemanticIndexTemplate(const RtIdentifierTemplate& vorlage)
    : art_(TEMPLATE), template_(vorlage) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& spec) : art_(SPEC), spec_(spec) {}

SemanticIndexTemplate& SemanticIndexTemplate::operator=(SemanticIndexTemplate anderes) noexcept {
    swap(anderes);
    return *this;
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& anderes) noexcept {
    std::swap(art_, anderes.art_);
    spec_.swap(anderes.spec_);
    template_.swap(anderes.template_);
}

SemanticIndexTemplate SemanticIndexTemplate::ausText(const std::string& text) {
    return SemanticIndexTemplate(SemanticIndexSpec(text));
}

SemanticIndexTemplate SemanticIndexTemplate::ausTemplate(const RtIdentifierTemplate& vorlage) {
    return SemanticIndexTemplate(vorlage);
}

SemanticIndexTemplate SemanticIndexTemplate::ausSpec(const SemanticIndexSpec& spec) {
    if (spec.istText())
        return SemanticIndexTemplate(spec);
    // An identifier is turned back into a template, so its result depends on the state later given
    // to aufloesen, unlike a text, which stays fixed.
    if (spec.istIdentifier() && spec.getIdentifier())
        return SemanticIndexTemplate(vonIdentifier(*spec.getIdentifier()));
    return SemanticIndexTemplate();
}

SemanticIndexSpec SemanticIndexTemplate::aufloesen(const IterationState& zustand) const {
    switch (art_) {
    case SPEC:
        return spec_;
    case TEMPLATE:
        if (zustand.istLeer())
            return SemanticIndexSpec();
        return SemanticIndexSpec(erzeugeInternalIdentifier(template_, zustand));
    default:
        return SemanticIndexSpec();
    }
}

bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    if (a.art_ != b.art_)
        return a.art_ < b.art_;
    // Both directions are tested because only a tie between the specs may pass the decision to the
    // templates.
    if (a.spec_ < b.spec_)
        return true;
    if (b.spec_ < a.spec_)
        return false;
    return a.template_ < b.template_;
}

} // namespace vindelrules_39_0
