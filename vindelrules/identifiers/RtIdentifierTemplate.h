#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IVorkommenFilter;
class RtInternalIdentifier;
class SemanticIndexTemplate;

// One index range of a template dimension; a single index n is {n, n}.
struct IndexBereich {
    int von = 0;
    int bis = 0;

    friend bool operator==(const IndexBereich& a, const IndexBereich& b) {
        return a.von == b.von && a.bis == b.bis;
    }
    friend bool operator!=(const IndexBereich& a, const IndexBereich& b) { return !(a == b); }
    friend bool operator<(const IndexBereich& a, const IndexBereich& b) {
        return a.von != b.von ? a.von < b.von : a.bis < b.bis;
    }
};

// A field reference as rule bodies build it: a name with one index range per
// dimension. A bound -1 takes the current iteration state's value, -6 iterates
// over semantic values (see ReservierterIndex).
class RtIdentifierTemplate {
public:
    enum Art { LEER = 0, FELD = 1, PFAD = 2 };

    // The empty template, passed where an operation needs no field.
    RtIdentifierTemplate();
    RtIdentifierTemplate(std::string name, IndexBereich ersterIndex, std::vector<IndexBereich> weitereIndizes,
                         const SemanticIndexTemplate& semanticIndexTemplate, bool feld, std::string attribut,
                         const IVorkommenFilter* filter);
    RtIdentifierTemplate(const RtIdentifierTemplate& anderes);
    RtIdentifierTemplate(RtIdentifierTemplate&& anderes) noexcept;
    RtIdentifierTemplate& operator=(RtIdentifierTemplate anderes) noexcept;
    ~RtIdentifierTemplate();

    void swap(RtIdentifierTemplate& anderes) noexcept;

    const std::string& getName() const { return name_; }
    const IndexBereich& getErsterIndex() const { return ersterIndex_; }
    const std::vector<IndexBereich>& getWeitereIndizes() const { return weitereIndizes_; }
    // Checked access; out_of_range outside the further ranges.
    const IndexBereich& weitererIndex(std::size_t position) const { return weitereIndizes_.at(position); }
    // Null when the template has none.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const { return semanticIndexTemplate_.get(); }
    const std::string& getAttribut() const { return attribut_; }
    // Some range (the first or a further one) spans more than one value.
    bool istWiederholbar() const { return wiederholbar_; }
    // Not owned; null when the template has none.
    const IVorkommenFilter* getFilter() const { return filter_; }
    // The occurrence the template names at every state, built with the template: set for a
    // non-repeatable template whose bounds are all fixed (none takes the state's index or its
    // semantic value) and whose semantic template, if any, resolves to no semantic index. Null
    // otherwise; erzeugeInternalIdentifier then builds the occurrence at each state.
    const RtInternalIdentifier* getFestesVorkommen() const { return festesVorkommen_.get(); }
    // The same occurrence shared, for a holder that must keep it alive beyond the template.
    const std::shared_ptr<const RtInternalIdentifier>& getFestesVorkommenGeteilt() const {
        return festesVorkommen_;
    }
    // The number the fixed occurrence was given when it was built: unique in the process, shared
    // by the copies of the template, never given again. KEINE_FESTE_NUMMER without one. A run keeps
    // what it has learnt of the occurrence under this number, without looking its address up.
    static constexpr std::uint32_t KEINE_FESTE_NUMMER = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t getFestNummer() const { return festNummer_; }
    int getKind() const { return kind_; }
    bool istLeer() const { return kind_ == LEER; }
    bool istFeld() const { return kind_ == FELD; }

    // Name, first range, further ranges, semantic templates (an absent one
    // first), attribut, kind; the repeatable flag and the filter take no part.
    friend bool operator<(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b);

private:
    std::string name_;
    IndexBereich ersterIndex_;
    std::vector<IndexBereich> weitereIndizes_;
    std::unique_ptr<SemanticIndexTemplate> semanticIndexTemplate_;
    std::string attribut_;
    bool wiederholbar_;
    const IVorkommenFilter* filter_;
    int kind_;
    // Immutable once built, so copies of the template share it, and its number.
    std::shared_ptr<const RtInternalIdentifier> festesVorkommen_;
    std::uint32_t festNummer_ = KEINE_FESTE_NUMMER;
};

// The template of exactly that occurrence; a field template unless the name
// begins with "/".
RtIdentifierTemplate vonIdentifier(const RtInternalIdentifier& identifier);

} // namespace vindelrules_39_0
