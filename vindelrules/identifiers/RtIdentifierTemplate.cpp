/*
 * Builds, copies, moves and orders field reference templates. When every bound is fixed and no
 * semantic index is involved, construction also creates the one occurrence the template can name
 * and gives it a process-wide number. Copies share both, while the semantic template is copied
 * deeply. Move and assignment go through swap, so they depend on it covering the entire state.
 */
#include "vindelrules/identifiers/RtIdentifierTemplate.h"

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <atomic>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// A single index that erzeugeInternalIdentifier takes as it is: not the state's index, not the
// state's semantic value (SEMANTISCH among the indices takes it too).
bool istFest(const IndexBereich& bereich) {
    // {3, 3} passes and {2, 5} fails on its unequal bounds; {-1, -1} has equal bounds but fails
    // because its value comes from the state.
    return bereich.von == bereich.bis && bereich.von != ReservierterIndex::AKTUELL &&
           bereich.von != ReservierterIndex::SEMANTISCH_ITERIEREN &&
           bereich.von != ReservierterIndex::SEMANTISCH;
}

// The occurrence erzeugeInternalIdentifier makes of the template at any state, when that depends on
// no state; null otherwise.
std::shared_ptr<const RtInternalIdentifier>
festesVorkommen(const std::string& name, const IndexBereich& erster, const std::vector<IndexBereich>& weitere,
                const SemanticIndexTemplate& semantik, const std::string& attribut) {
    if (semantik.getArt() != SemanticIndexTemplate::KEINER || !istFest(erster))
        return nullptr;
    std::vector<int> indizes;
    indizes.reserve(weitere.size());
    for (const IndexBereich& bereich : weitere) {
        // One range that is not fixed is enough to rule out a common occurrence for all states.
        if (!istFest(bereich))
            return nullptr;
        indizes.push_back(bereich.von);
    }
    // The first range supplies the USB and the further ranges the indices: {1, 1} followed by {3,
    // 3} and {2, 2} gives USB 1 with indices {3, 2}.
    return std::make_shared<const RtInternalIdentifier>(name, std::move(indizes), erster.von, attribut,
                                                        SemanticIndexSpec());
}

// The next number of a fixed occurrence. Numbers are handed out in the order the occurrences are
// built, also by concurrent threads, and none twice; once they are used up an occurrence gets
// KEINE_FESTE_NUMMER.
std::uint32_t naechsteFestNummer() {
    // Relaxed order is enough because only the uniqueness of the number matters; no other data is
    // published through the counter.
    static std::atomic<std::uint32_t> naechste{0};
    std::uint32_t nummer = naechste.load(std::memory_order_relaxed);
    // A compare-and-swap instead of a plain increment lets the counter stop at the limit, where an
    // increment would wrap to 0 and hand out numbers again. A failed exchange reloads nummer, so
    // the limit is tested anew on each attempt.
    do {
        if (nummer == RtIdentifierTemplate::KEINE_FESTE_NUMMER)
            return nummer;
    } while (!naechste.compare_exchange_weak(nummer, nummer + 1, std::memory_order_relaxed));
    return nummer;
}

} // namespace

RtIdentifierTemplate::RtIdentifierTemplate() : wiederholbar_(false), filter_(nullptr), kind_(LEER) {}

// The initializers run in the order the members are declared; wiederholbar_ reads ersterIndex_ and
// so needs it to be declared earlier.
RtIdentifierTemplate::RtIdentifierTemplate(std::string name, IndexBereich ersterIndex,
                                           std::vector<IndexBereich> weitereIndizes,
                                           const SemanticIndexTemplate& semanticIndexTemplate, bool feld,
                                           std::string attribut, const IVorkommenFilter* filter)
    : name_(std::move(name)), ersterIndex_(ersterIndex), weitereIndizes_(std::move(weitereIndizes)),
      semanticIndexTemplate_(std::make_unique<SemanticIndexTemplate>(semanticIndexTemplate)),
      attribut_(std::move(attribut)), wiederholbar_(ersterIndex_.von != ersterIndex_.bis), filter_(filter),
      kind_(feld ? FELD : PFAD) {
    for (const IndexBereich& bereich : weitereIndizes_)
        if (bereich.von != bereich.bis)
            wiederholbar_ = true;
    // Has to work on the members, since the name, further ranges and attribut were moved out of
    // the parameters.
    festesVorkommen_ =
        festesVorkommen(name_, ersterIndex_, weitereIndizes_, *semanticIndexTemplate_, attribut_);
    // Only a template with a fixed occurrence uses up a number.
    if (festesVorkommen_)
        festNummer_ = naechsteFestNummer();
}

// The semantic template is absent in an empty or moved-from source, hence the test before it is
// dereferenced.
RtIdentifierTemplate::RtIdentifierTemplate(const RtIdentifierTemplate& anderes)
    : name_(anderes.name_), ersterIndex_(anderes.ersterIndex_), weitereIndizes_(anderes.weitereIndizes_),
      semanticIndexTemplate_(anderes.semanticIndexTemplate_
                                 ? std::make_unique<SemanticIndexTemplate>(*anderes.semanticIndexTemplate_)
                                 : nullptr),
      attribut_(anderes.attribut_), wiederholbar_(anderes.wiederholbar_), filter_(anderes.filter_),
      kind_(anderes.kind_), festesVorkommen_(anderes.festesVorkommen_), festNummer_(anderes.festNummer_) {}

// Starts as the empty template and swaps, which leaves the source empty but usable.
RtIdentifierTemplate::RtIdentifierTemplate(RtIdentifierTemplate&& anderes) noexcept : RtIdentifierTemplate() {
    swap(anderes);
}

// The argument is taken by value, so a copy that throws does so before this object changes. The
// old contents leave with the parameter, and self-assignment needs no special case.
RtIdentifierTemplate& RtIdentifierTemplate::operator=(RtIdentifierTemplate anderes) noexcept {
    swap(anderes);
    return *this;
}

// Defined here because the header only forward-declares SemanticIndexTemplate, and unique_ptr
// needs the complete type to delete it.
RtIdentifierTemplate::~RtIdentifierTemplate() = default;

// A new member must be added here as well, or move and assignment would silently lose it.
void RtIdentifierTemplate::swap(RtIdentifierTemplate& anderes) noexcept {
    name_.swap(anderes.name_);
    std::swap(ersterIndex_, anderes.ersterIndex_);
    weitereIndizes_.swap(anderes.weitereIndizes_);
    semanticIndexTemplate_.swap(anderes.semanticIndexTemplate_);
    attribut_.swap(anderes.attribut_);
    std::swap(wiederholbar_, anderes.wiederholbar_);
    std::swap(filter_, anderes.filter_);
    std::swap(kind_, anderes.kind_);
    festesVorkommen_.swap(anderes.festesVorkommen_);
    std::swap(festNummer_, anderes.festNummer_);
}

// Templates that differ only in filter count as equivalent, so an ordered set would keep just one
// of them.
bool operator<(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b) {
    if (a.name_ != b.name_)
        return a.name_ < b.name_;
    if (a.ersterIndex_ != b.ersterIndex_)
        return a.ersterIndex_ < b.ersterIndex_;
    if (a.weitereIndizes_ != b.weitereIndizes_)
        return a.weitereIndizes_ < b.weitereIndizes_;
    const SemanticIndexTemplate* sa = a.semanticIndexTemplate_.get();
    const SemanticIndexTemplate* sb = b.semanticIndexTemplate_.get();
    // Only operator< is used, so both directions are asked; if neither holds, the attribut and
    // then the kind decide.
    if (sa && sb) {
        if (*sa < *sb)
            return true;
        if (*sb < *sa)
            return false;
    } else if (sa || sb) {
        return !sa;
    }
    if (a.attribut_ != b.attribut_)
        return a.attribut_ < b.attribut_;
    return a.kind_ < b.kind_;
}

// Each index n becomes {n, n}, so the template is never repeatable.
RtIdentifierTemplate vonIdentifier(const RtInternalIdentifier& identifier) {
    std::vector<IndexBereich> weitere;
    weitere.reserve(identifier.getIndizes().size());
    for (int index : identifier.getIndizes())
        weitere.push_back({index, index});
    // The empty test comes first because front() on an empty string is undefined; an empty name
    // therefore gives a field template.
    const bool feld = identifier.getName().empty() || identifier.getName().front() != '/';
    return RtIdentifierTemplate(identifier.getName(), {identifier.getUsb(), identifier.getUsb()},
                                std::move(weitere), SemanticIndexTemplate(), feld, identifier.getAttribut(),
                                nullptr);
}

} // namespace vindelrules_39_0
