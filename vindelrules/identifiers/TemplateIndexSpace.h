#pragma once

#include "vindelrules/identifiers/DimensionMaske.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vindelrules_39_0 {

class IIterationsDaten;
class RtIdentifierTemplate;
class TemplateIndexSpaceIterator;

// The occurrences that one template (or identifier) names at one iteration state:
// the template's ranges at the state as an interval, which the controller cuts
// down to the data before it walks it. Dimension 0 is the USB; a field space's
// last dimension is the row.
class TemplateIndexSpace {
public:
    TemplateIndexSpace(const RtIdentifierTemplate& vorlage, const IterationState& zustand);
    // Every -1 of the identifier's tuple takes the state's value; a field space
    // unless the name begins with "/".
    TemplateIndexSpace(const RtInternalIdentifier& identifier, const IterationState& zustand);
    TemplateIndexSpace(const TemplateIndexSpace& anderer);
    TemplateIndexSpace(TemplateIndexSpace&& anderer) noexcept;
    TemplateIndexSpace& operator=(TemplateIndexSpace anderer) noexcept;
    ~TemplateIndexSpace();

    void swap(TemplateIndexSpace& anderer) noexcept;

    std::size_t dimensionCount() const { return intervall_->anzahlDimensionen(); }
    std::int64_t tupleCount() const { return intervall_->anzahlTupel(); }
    const std::string& getName() const { return name_; }
    bool isField() const { return istFeld_; }
    const std::string& getAttribut() const { return attribut_; }
    const IterationState& getBaseState() const { return basisZustand_; }
    const SemanticIndexTemplate& getSemanticTemplate() const { return semantikVorlage_; }
    const IterationInterval& getInterval() const { return *intervall_; }
    IterationInterval& getInterval() { return *intervall_; }

    // Dimension i exists and from[i] < to[i].
    bool spansRange(std::size_t i) const;
    // The USB is not fixed.
    bool firstSpansRange() const;

    // When dimension i spans a range and largest < to: to = max(largest, from),
    // answer true; otherwise nothing changes and the answer is false.
    bool restrictUpper(std::size_t i, long largest);
    bool restrictFirstToData(const IIterationsDaten& daten);
    bool restrictLastToData(const IIterationsDaten& daten);
    void fixDimension(std::size_t i, long wert);
    // The interval takes the store's prefix table when it holds more than 100 tuples.
    void attachDimensionTable(IIterationsDaten& daten);
    // Whether restrictToData also cuts the row of a field space.
    enum class Zeile { BEGRENZEN, OFFEN };
    // Cuts the row (field spaces, unless zeile is OFFEN) and the dimensions from firstDim on that the
    // mask allows down to the largest indices the store holds; true when any was cut.
    bool restrictToData(const IIterationsDaten& daten, const DimensionMaske& maske, std::size_t firstDim,
                        Zeile zeile = Zeile::BEGRENZEN);

    // The identifier of the first tuple; runtime_error "NoSuchElement" for a space
    // without tuples.
    RtInternalIdentifier firstIdentifier() const;
    // TemplateIndexSpace(vorlage, zustand).firstIdentifier(). A template that names one tuple at the
    // state (every range a single value, no filter, no semantic dimension) gets its identifier
    // without the space and its iterator: message placeholders ask for such occurrences.
    static RtInternalIdentifier firstIdentifier(const RtIdentifierTemplate& vorlage,
                                                const IterationState& zustand);
    // Over this space, before its first tuple; the space must outlive it.
    TemplateIndexSpaceIterator iterator() const;

    // Partial check: the space's occurrences cannot be decided by this check. A
    // space without tuples throws runtime_error "NoSuchElement" (see firstIdentifier).
    bool isUndetermined(const IIterationsDaten& daten, bool streng) const;
    // As isUndetermined, then for the space of the nested semantic template.
    bool isUndeterminedWithSemantics(const IIterationsDaten& daten, bool streng) const;

    // The identifier of one tuple of this space.
    RtInternalIdentifier identifierFuer(const IterationState& tupel) const;

private:
    std::string name_;
    std::unique_ptr<IterationInterval> intervall_;
    bool istFeld_;
    SemanticIndexTemplate semantikVorlage_;
    std::string attribut_;
    IterationState basisZustand_;
};

// Hands out the identifier of every tuple of a space in iteration order.
class TemplateIndexSpaceIterator {
public:
    explicit TemplateIndexSpaceIterator(const TemplateIndexSpace& raum);

    bool hasNext() const { return iterator_.hasNext(); }
    // runtime_error "NoSuchElement" when nothing is left.
    RtInternalIdentifier next();
    // Points at another space (a copy of the one it walks) and its interval,
    // keeping the position.
    void rebind(const TemplateIndexSpace& raum);

private:
    const TemplateIndexSpace* raum_;
    IntervalIterator iterator_;
};

} // namespace vindelrules_39_0
