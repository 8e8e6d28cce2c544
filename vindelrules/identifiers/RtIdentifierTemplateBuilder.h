#pragma once

#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// Fluent builder of one RtIdentifierTemplate, as every generated rule body uses it:
//   RtIdentifierTemplateBuilder().setName("3005004").setKind(1).setFirstIndex(-2).addIndex(1).addIndex(1).build()
class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder();
    virtual ~RtIdentifierTemplateBuilder() = default;

    RtIdentifierTemplateBuilder& setName(const std::string& name);
    // 1: the name is a field name; 0: a path.
    RtIdentifierTemplateBuilder& setKind(int feld);
    RtIdentifierTemplateBuilder& setFirstIndex(int index);
    RtIdentifierTemplateBuilder& setFirstIndexRange(int von, int bis);
    RtIdentifierTemplateBuilder& addIndex(int index);
    RtIdentifierTemplateBuilder& addIndexRange(int von, int bis);
    RtIdentifierTemplateBuilder& setAttribut(const std::string& attribut);
    // Not owned; must outlive the templates built with it.
    RtIdentifierTemplateBuilder& setFilter(const IVorkommenFilter* filter);
    RtIdentifierTemplateBuilder& setSemanticIndex(const std::string& text);
    RtIdentifierTemplateBuilder& setSemanticIndex(const RtIdentifierTemplate& vorlage);
    RtIdentifierTemplateBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& semanticIndexTemplate);
    // Name, both range fields, the field flag and attribut of the template.
    RtIdentifierTemplateBuilder& uebernimm(const RtIdentifierTemplate& vorlage);
    // Every further range whose lower bound is -1 becomes {wert, wert}.
    RtIdentifierTemplateBuilder& ersetzeAktuell(int wert);

    RtIdentifierTemplate build() const;

private:
    std::string name_;
    IndexBereich ersterIndex_;
    std::vector<IndexBereich> weitereIndizes_;
    SemanticIndexTemplate semanticIndexTemplate_;
    int feld_;
    std::string attribut_;
    const IVorkommenFilter* filter_;
};

} // namespace vindelrules_39_0
