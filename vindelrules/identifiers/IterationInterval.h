#pragma once

#include "vindelrules/identifiers/DimensionMaske.h"
#include "vindelrules/identifiers/IterationState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IIterationsDaten;
class IDimensionTable;
class IVorkommenFilter;
class RtIdentifierTemplate;
class RtInternalIdentifier;

// The index tuples a rule walks: one [von, bis] range per dimension of
// [USB, form instance, row, ...]. A lower bound ReservierterIndex::SEMANTISCH_ITERIEREN
// marks the dimension whose values are texts (the semantic values that the data
// store lists for the groups in `kandidaten`, or the semantic filter alone).
// Intervals of more than TABELLEN_SCHWELLE tuples may carry the data store's
// prefix table, through which the iterator skips branches without data.
// Pointers are borrowed and must outlive the interval.
class IterationInterval {
public:
    // More than this many tuples: a prefix table is attached.
    static constexpr std::int64_t TABELLEN_SCHWELLE = 100;

    IterationInterval(std::vector<long> von, std::vector<long> bis);
    IterationInterval(std::vector<long> von, std::vector<long> bis, std::vector<std::string> kandidaten,
                      const IIterationsDaten* datenbestand);
    IterationInterval(std::vector<long> von, std::vector<long> bis, IDimensionTable* dimensionstabelle,
                      std::vector<std::string> kandidaten, const IIterationsDaten* datenbestand);
    IterationInterval(std::vector<long> von, std::vector<long> bis, IDimensionTable* dimensionstabelle,
                      int tabellenParameter);
    IterationInterval(std::vector<long> von, std::vector<long> bis, const IVorkommenFilter* filter);
    IterationInterval(const IterationInterval&) = default;
    IterationInterval& operator=(const IterationInterval&) = default;
    virtual ~IterationInterval() = default;

    // The interval of a template at a state: one dimension for the first range and
    // one per further range, every bound -1 replaced by the state's index at that
    // position; it takes the template's filter and the state's semantic value as
    // semantic filter. A position the state lacks throws runtime_error.
    static std::unique_ptr<IterationInterval> ausTemplate(const RtIdentifierTemplate& vorlage,
                                                          const IterationState& zustand);
    // von = bis = [USB, indices...] of the identifier, every -1 replaced by the
    // state's index at that position; the state's semantic value as semantic filter.
    static std::unique_ptr<IterationInterval> ausIdentifier(const RtInternalIdentifier& identifier,
                                                            const IterationState& zustand);

    // Restricts dimension i + 1 to entry i of the form index: 0 leaves it, a value
    // outside [von, bis] answers false at once (earlier entries stay applied),
    // otherwise von = bis = the entry. True when every entry fitted.
    bool restrictTo(const std::vector<long>& formIndex);

    // The first tuple a fresh iterator gives; for an interval without tuples, von
    // (with 1 at the semantic position) and an empty semantic value.
    IterationState firstState() const;

    // Attaches the table only when the interval holds more than TABELLEN_SCHWELLE tuples.
    void setDimensionTable(IDimensionTable* tabelle);

    // When von and bis of the dimension differ and the value is below bis, bis
    // becomes max(value, von) and the answer is true; otherwise false.
    bool restrictUpper(std::size_t dimension, long wert);
    // restrictUpper of every dimension in [erste, ende) that the mask leaves active, at the largest
    // value the data holds there (IIterationsDaten::getMaxWert); true when any bound came down.
    // The one narrowing of an interval to the data: spaces, grouped iterations and operators use it.
    bool restrictToData(const IIterationsDaten& daten, const DimensionMaske& maske, std::size_t erste,
                        std::size_t ende);

    void setVon(std::size_t dimension, long wert);
    void setBis(std::size_t dimension, long wert);
    void setSemantischerFilter(const std::string& wert) { semantischerFilter_ = wert; }

    std::size_t anzahlDimensionen() const { return von_.size(); }
    // Product of bis - von + 1 over all dimensions (0 when some bis is below von,
    // 1 without dimensions), saturated at INT64_MAX.
    std::int64_t anzahlTupel() const;

    const std::vector<long>& getVon() const { return von_; }
    const std::vector<long>& getBis() const { return bis_; }
    // Of dimension 0; an interval without dimensions throws runtime_error.
    long getErsterVon() const;
    long getErsterBis() const;
    int getTabellenParameter() const { return tabellenParameter_; }
    // Position of the first SEMANTISCH_ITERIEREN in von, -1 when none.
    int getSemantischePosition() const { return semantischePosition_; }
    const std::vector<std::string>& getKandidaten() const { return kandidaten_; }
    const IIterationsDaten* getDatenbestand() const { return datenbestand_; }
    IDimensionTable* getDimensionTable() const { return dimensionstabelle_; }
    const std::string& getSemantischerFilter() const { return semantischerFilter_; }
    const IVorkommenFilter* getFilter() const { return filter_; }

private:
    void bestimmeSemantischePosition();

    std::vector<long> von_;
    std::vector<long> bis_;
    int tabellenParameter_ = -1;
    int semantischePosition_ = -1;
    std::vector<std::string> kandidaten_;
    const IIterationsDaten* datenbestand_ = nullptr;
    IDimensionTable* dimensionstabelle_ = nullptr;
    std::string semantischerFilter_;
    const IVorkommenFilter* filter_ = nullptr;
};

} // namespace vindelrules_39_0
