/*
 * Represents the occurrences that a template or identifier stands for at an iteration state, and
 * walks through them as identifiers. Dimension 0 is the USB, the later dimensions are the indices.
 * The bounds live in an owned interval, which the restricting and fixing calls change in place.
 * While the interval supplies the tuples, the semantic index is resolved from the state given at
 * construction. An iterator keeps a pointer to its space, so the space must outlive it.
 */
#include "vindelrules/identifiers/TemplateIndexSpace.h"

#include "vindelrules/identifiers/IIterationsDaten.h"
#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <optional>

#include <utility>

namespace vindelrules_39_0 {

namespace {

// A template without a semantic index yields one of kind none, so the space needs no null test
// later.
SemanticIndexTemplate semantikVon(const RtIdentifierTemplate& vorlage) {
    const SemanticIndexTemplate* sit = vorlage.getSemanticIndexTemplate();
    return sit != nullptr ? *sit : SemanticIndexTemplate();
}

} // namespace

TemplateIndexSpace::TemplateIndexSpace(const RtIdentifierTemplate& vorlage, const IterationState& zustand)
    : name_(vorlage.getName()), intervall_(IterationInterval::ausTemplate(vorlage, zustand)),
      istFeld_(vorlage.getKind() == RtIdentifierTemplate::FELD), semantikVorlage_(semantikVon(vorlage)),
      attribut_(vorlage.getAttribut()), basisZustand_(zustand) {}

// An identifier carries no kind, so it is read off the name: a leading '/' marks a path, anything
// else, including an empty name, a field. The test for empty must come first because front() needs
// a character.
TemplateIndexSpace::TemplateIndexSpace(const RtInternalIdentifier& identifier, const IterationState& zustand)
    : name_(identifier.getName()), intervall_(IterationInterval::ausIdentifier(identifier, zustand)),
      istFeld_(identifier.getName().empty() || identifier.getName().front() != '/'),
      semantikVorlage_(SemanticIndexTemplate::ausSpec(identifier.getSemanticIndex())),
      attribut_(identifier.getAttribut()), basisZustand_(zustand) {}

// The interval is cloned, so narrowing the copy leaves the original's bounds alone.
TemplateIndexSpace::TemplateIndexSpace(const TemplateIndexSpace& anderer)
    : name_(anderer.name_), intervall_(std::make_unique<IterationInterval>(*anderer.intervall_)),
      istFeld_(anderer.istFeld_), semantikVorlage_(anderer.semantikVorlage_), attribut_(anderer.attribut_),
      basisZustand_(anderer.basisZustand_) {}

// The source is left without an interval and may afterwards only be destroyed or assigned to,
// since the other operations dereference it.
TemplateIndexSpace::TemplateIndexSpace(TemplateIndexSpace&& anderer) noexcept
    : name_(std::move(anderer.name_)), intervall_(std::move(anderer.intervall_)), istFeld_(anderer.istFeld_),
      semantikVorlage_(std::move(anderer.semantikVorlage_)), attribut_(std::move(anderer.attribut_)),
      basisZustand_(std::move(anderer.basisZustand_)) {}

TemplateIndexSpace& TemplateIndexSpace::operator=(TemplateIndexSpace anderer) noexcept {
    swap(anderer);
    return *this;
}

TemplateIndexSpace::~TemplateIndexSpace() = default;

void TemplateIndexSpace::swap(TemplateIndexSpace& anderer) noexcept {
    using std::swap;
    swap(name_, anderer.name_);
    swap(intervall_, anderer.intervall_);
    swap(istFeld_, anderer.istFeld_);
    semantikVorlage_.swap(anderer.semantikVorlage_);
    swap(attribut_, anderer.attribut_);
    swap(basisZustand_, anderer.basisZustand_);
}

// Bounds 2..5 span a range; 3..3 and an inverted 4..2 do not. A dimension beyond the last one
// counts as not spanning, and testing that first keeps the subscripts in bounds.
bool TemplateIndexSpace::spansRange(std::size_t i) const {
    return i < intervall_->anzahlDimensionen() && intervall_->getVon()[i] < intervall_->getBis()[i];
}

bool TemplateIndexSpace::firstSpansRange() const {
    return spansRange(0);
}

bool TemplateIndexSpace::restrictUpper(std::size_t i, long largest) {
    return intervall_->restrictUpper(i, largest);
}

bool TemplateIndexSpace::restrictFirstToData(const IIterationsDaten& daten) {
    return restrictUpper(0, daten.getMaxWert(0));
}

bool TemplateIndexSpace::restrictLastToData(const IIterationsDaten& daten) {
    const std::size_t n = dimensionCount();
    // With no dimensions n - 1 would wrap around, so that case ends here with false.
    return n > 0 && restrictUpper(n - 1, daten.getMaxZeile());
}

void TemplateIndexSpace::fixDimension(std::size_t i, long wert) {
    intervall_->setVon(i, wert);
    intervall_->setBis(i, wert);
}

// The interval receives the address of a table obtained from the data, so the data must stay alive
// as long as the interval uses it.
void TemplateIndexSpace::attachDimensionTable(IIterationsDaten& daten) {
    intervall_->setDimensionTable(&daten.getDimensionTable());
}

// A field's last dimension is bounded by the largest row, so it is kept out of the general
// restriction: with three dimensions a field passes 2 as the end, a path passes 3. The result is
// true when either step reports a cut.
bool TemplateIndexSpace::restrictToData(const IIterationsDaten& daten, const DimensionMaske& maske,
                                        std::size_t firstDim, Zeile zeile) {
    // The cut is a side effect at the end of the chain, so it happens only when the three
    // conditions before it hold.
    bool geschnitten =
        zeile == Zeile::BEGRENZEN && istFeld_ && letzteDimensionAktiv(maske) && restrictLastToData(daten);
    const std::size_t n = dimensionCount();
    const std::size_t ende = istFeld_ && n > 0 ? n - 1 : n;
    // This call stands on its own instead of behind an || with the flag, which would skip it once
    // the row had been cut.
    if (intervall_->restrictToData(daten, maske, firstDim, ende))
        geschnitten = true;
    return geschnitten;
}

RtInternalIdentifier TemplateIndexSpace::identifierFuer(const IterationState& tupel) const {
    return erzeugeInternalIdentifier(name_, tupel, attribut_, semantikVorlage_.aufloesen(basisZustand_));
}

RtInternalIdentifier TemplateIndexSpace::firstIdentifier() const {
    IntervalIterator erster(*intervall_);
    return identifierFuer(erster.next());
}

// Computes the first identifier without building a space when each dimension has a single value; a
// filter, a range or a semantic dimension falls back to the space. With first index {3, 3},
// further indices {1, 1} and {-1, -1}, and 7 at position 2 of the state, the result is USB 3 with
// indices 1 and 7.
RtInternalIdentifier TemplateIndexSpace::firstIdentifier(const RtIdentifierTemplate& vorlage,
                                                         const IterationState& zustand) {
    if (vorlage.getFilter() != nullptr)
        return TemplateIndexSpace(vorlage, zustand).firstIdentifier();
    // A bound -1 takes the state's index (which throws as the interval's bound would); the value
    // -6, given or taken from the state, opens a semantic dimension, which only the space walks.
    const auto einzelwert = [&](const IndexBereich& bereich, std::size_t position) -> std::optional<long> {
        // This comes before the state is read, so a range such as {-1, 5} goes to the fallback
        // without touching the state.
        if (bereich.von != bereich.bis)
            return std::nullopt;
        const long wert = bereich.von == ReservierterIndex::AKTUELL ? zustand.get(position) : bereich.von;
        if (wert == ReservierterIndex::SEMANTISCH_ITERIEREN)
            return std::nullopt;
        return wert;
    };
    const std::vector<IndexBereich>& weitere = vorlage.getWeitereIndizes();
    const std::optional<long> usb = einzelwert(vorlage.getErsterIndex(), 0);
    if (!usb)
        return TemplateIndexSpace(vorlage, zustand).firstIdentifier();
    IndexFolge indizes;
    indizes.reserve(weitere.size());
    for (std::size_t i = 0; i < weitere.size(); ++i) {
        // Position 0 of the state belongs to the USB, so further index i is found at position i +
        // 1.
        const std::optional<long> wert = einzelwert(weitere[i], i + 1);
        if (!wert)
            return TemplateIndexSpace(vorlage, zustand).firstIdentifier();
        indizes.push_back(static_cast<int>(*wert));
    }
    // The semantic index is resolved at the same state that the fallback's space would keep as its
    // base, so both ways agree.
    const SemanticIndexTemplate* semantik = vorlage.getSemanticIndexTemplate();
    return RtInternalIdentifier(vorlage.getName(), std::move(indizes), static_cast<int>(*usb),
                                vorlage.getAttribut(),
                                semantik != nullptr ? semantik->aufloesen(zustand) : SemanticIndexSpec());
}

TemplateIndexSpaceIterator TemplateIndexSpace::iterator() const {
    return TemplateIndexSpaceIterator(*this);
}

// Without a set of relevant occurrences the answer is true. Otherwise a dimension that still spans
// a range makes it true as soon as one relevant occurrence has a non-zero value there. If none
// does, or the set is empty, the first identifier decides.
bool TemplateIndexSpace::isUndetermined(const IIterationsDaten& daten, bool streng) const {
    const std::set<RtInternalIdentifier>* relevante = daten.relevanteVorkommen(name_);
    if (relevante == nullptr)
        return true;
    for (std::size_t d = 0; d < dimensionCount(); ++d) {
        if (!spansRange(d))
            continue;
        for (const RtInternalIdentifier& vorkommen : *relevante) {
            // Dimension 0 reads the USB and dimension d the index d - 1. An occurrence with one
            // index reads as 0 in dimension 2.
            const int wert = d == 0                               ? vorkommen.getUsb()
                             : d <= vorkommen.getIndizes().size() ? vorkommen.getIndizes()[d - 1]
                                                                  : 0;
            if (wert != 0)
                return true;
        }
    }
    return !daten.istAuswertbarSemantisch(firstIdentifier(), streng);
}

bool TemplateIndexSpace::isUndeterminedWithSemantics(const IIterationsDaten& daten, bool streng) const {
    if (isUndetermined(daten, streng))
        return true;
    // Only a template is tested further; a fixed spec or none adds nothing undetermined.
    if (semantikVorlage_.getArt() != SemanticIndexTemplate::TEMPLATE)
        return false;
    // This calls the plain test, so a semantic index of the semantic template itself is not
    // followed.
    return TemplateIndexSpace(semantikVorlage_.getTemplate(), basisZustand_).isUndetermined(daten, streng);
}

TemplateIndexSpaceIterator::TemplateIndexSpaceIterator(const TemplateIndexSpace& raum)
    : raum_(&raum), iterator_(raum.getInterval()) {}

RtInternalIdentifier TemplateIndexSpaceIterator::next() {
    return raum_->identifierFuer(iterator_.next());
}

// Both members must change together: the space supplies name, attribut and semantic index, the
// iterator the tuples, and a mix would join tuples of one space to the name of another.
void TemplateIndexSpaceIterator::rebind(const TemplateIndexSpace& raum) {
    raum_ = &raum;
    iterator_.setInterval(raum.getInterval());
}

} // namespace vindelrules_39_0
