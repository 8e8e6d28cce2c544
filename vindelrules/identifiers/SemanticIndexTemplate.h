#pragma once

#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/SemanticIndex.h"

#include <string>

namespace vindelrules_39_0 {

class IterationState;

// How the semantic index of a resolved template is obtained: none, the
// occurrence of another field's template at the state, or a fixed spec.
class SemanticIndexTemplate {
public:
    enum Art { KEINER = 0, TEMPLATE = 1, SPEC = 2 };

    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(const RtIdentifierTemplate& vorlage);
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate anderes) noexcept;
    virtual ~SemanticIndexTemplate() = default;

    void swap(SemanticIndexTemplate& anderes) noexcept;

    // Kind 2 with a text spec.
    static SemanticIndexTemplate ausText(const std::string& text);
    // Kind 1.
    static SemanticIndexTemplate ausTemplate(const RtIdentifierTemplate& vorlage);
    // Kind 0 for no spec, 2 for a text spec, 1 with the template of the spec's identifier.
    static SemanticIndexTemplate ausSpec(const SemanticIndexSpec& spec);

    int getArt() const { return art_; }
    const SemanticIndexSpec& getSpec() const { return spec_; }
    const RtIdentifierTemplate& getTemplate() const { return template_; }

    // The spec at the state: kind 2 its spec; kind 0 none; kind 1 none for an
    // empty state, else the identifier of the template at the state.
    SemanticIndexSpec aufloesen(const IterationState& zustand) const;

    // Kind, then spec, then template.
    friend bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);

private:
    int art_;
    SemanticIndexSpec spec_;
    RtIdentifierTemplate template_;
};

} // namespace vindelrules_39_0
