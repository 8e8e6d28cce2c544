/*
 * Collects the parts of a field reference template through chainable setters and creates the
 * template in build. The set methods replace a value, whereas the add methods append a dimension,
 * so their call order fixes the order of the indices. Building leaves the collected state
 * unchanged, so one builder can produce several templates.
 */
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"

#include "vindelrules/interfaces/ReservierteIndizes.h"

namespace vindelrules_39_0 {

// Without a call to setKind or uebernimm the result is a path template; build never yields the
// empty kind.
RtIdentifierTemplateBuilder::RtIdentifierTemplateBuilder() : ersterIndex_{0, 0}, feld_(0), filter_(nullptr) {}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setName(const std::string& name) {
    name_ = name;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setKind(int feld) {
    feld_ = feld;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFirstIndex(int index) {
    ersterIndex_ = {index, index};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFirstIndexRange(int von, int bis) {
    ersterIndex_ = {von, bis};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndex(int index) {
    weitereIndizes_.push_back({index, index});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndexRange(int von, int bis) {
    weitereIndizes_.push_back({von, bis});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setAttribut(const std::string& attribut) {
    attribut_ = attribut;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFilter(const IVorkommenFilter* filter) {
    filter_ = filter;
    return *this;
}

// This and the two methods below write the same member, so the last call wins.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndex(const std::string& text) {
    semanticIndexTemplate_ = SemanticIndexTemplate::ausText(text);
    return *this;
}

RtIdentifierTemplateBuilder&
RtIdentifierTemplateBuilder::setSemanticIndex(const RtIdentifierTemplate& vorlage) {
    semanticIndexTemplate_ = SemanticIndexTemplate::ausTemplate(vorlage);
    return *this;
}

RtIdentifierTemplateBuilder&
RtIdentifierTemplateBuilder::setSemanticIndexTemplate(const SemanticIndexTemplate& semanticIndexTemplate) {
    semanticIndexTemplate_ = semanticIndexTemplate;
    return *this;
}

// Replaces further ranges added earlier, so it belongs before addIndex. The semantic template and
// the filter stay as the builder has them, and an empty source counts as a path.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::uebernimm(const RtIdentifierTemplate& vorlage) {
    name_ = vorlage.getName();
    ersterIndex_ = vorlage.getErsterIndex();
    weitereIndizes_ = vorlage.getWeitereIndizes();
    feld_ = vorlage.istFeld() ? 1 : 0;
    attribut_ = vorlage.getAttribut();
    return *this;
}

// Affects only ranges added so far and leaves the first index alone. Only the lower bound is
// tested, but the whole range is replaced: with wert 3, {-1, 5} becomes {3, 3}.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::ersetzeAktuell(int wert) {
    for (IndexBereich& bereich : weitereIndizes_)
        if (bereich.von == ReservierterIndex::AKTUELL)
            bereich = {wert, wert};
    return *this;
}

RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const {
    return RtIdentifierTemplate(name_, ersterIndex_, weitereIndizes_, semanticIndexTemplate_, feld_ != 0,
                                attribut_, filter_);
}

} // namespace vindelrules_39_0
