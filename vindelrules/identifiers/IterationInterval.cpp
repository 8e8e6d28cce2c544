/*
 * Holds the bounds of an iteration and narrows them before an IntervalIterator walks them.
 * Intervals come from explicit bounds, or from a template or identifier whose references to the
 * current state are resolved once, at creation. The restrict methods then change the bounds in
 * place, so they belong before the walk whose tuples they are meant to limit. Both bound vectors
 * have the same length, checked at construction, and the other methods index one by positions of
 * the other.
 */
#include "vindelrules/identifiers/IterationInterval.h"

#include "vindelrules/identifiers/IIterationsDaten.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Replaces only the reference to the current index; other bounds, the semantic marker included,
// pass through. With the state [1, 1, 7], a bound of -1 at position 2 becomes 7, while a bound of
// 9 stays 9 without the state being asked, so the state may be shorter there.
long loeseAuf(long grenze, std::size_t position, const IterationState& zustand) {
    return grenze == ReservierterIndex::AKTUELL ? zustand.get(position) : grenze;
}

void pruefeGleichLang(const std::vector<long>& von, const std::vector<long>& bis) {
    if (von.size() != bis.size())
        throw std::invalid_argument("Iterationsintervall mit " + std::to_string(von.size()) +
                                    " unteren und " + std::to_string(bis.size()) + " oberen Grenzen");
}

// The number of values from von to bis (bis not below von), saturated: the difference of
// two longs may exceed the signed range.
std::int64_t breiteVon(long von, long bis) {
    // Unsigned subtraction cannot overflow and gives the true distance when bis is not below von:
    // 3 to 7 gives 4, so 5 values. The test below keeps the + 1 within the signed range.
    const std::uint64_t differenz = static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von);
    if (differenz >= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(differenz) + 1;
}

} // namespace

IterationInterval::IterationInterval(std::vector<long> von, std::vector<long> bis)
    : von_(std::move(von)), bis_(std::move(bis)) {
    // Checks the members, since the parameters have already been moved from.
    pruefeGleichLang(von_, bis_);
    bestimmeSemantischePosition();
}

IterationInterval::IterationInterval(std::vector<long> von, std::vector<long> bis,
                                     std::vector<std::string> kandidaten,
                                     const IIterationsDaten* datenbestand)
    : IterationInterval(std::move(von), std::move(bis)) {
    // Assigned in the body because a delegating constructor cannot initialise members as well.
    kandidaten_ = std::move(kandidaten);
    datenbestand_ = datenbestand;
}

IterationInterval::IterationInterval(std::vector<long> von, std::vector<long> bis,
                                     IDimensionTable* dimensionstabelle, std::vector<std::string> kandidaten,
                                     const IIterationsDaten* datenbestand)
    : IterationInterval(std::move(von), std::move(bis), std::move(kandidaten), datenbestand) {
    // Attached whatever the number of tuples, unlike in setDimensionTable.
    dimensionstabelle_ = dimensionstabelle;
}

IterationInterval::IterationInterval(std::vector<long> von, std::vector<long> bis,
                                     IDimensionTable* dimensionstabelle, int tabellenParameter)
    : IterationInterval(std::move(von), std::move(bis)) {
    dimensionstabelle_ = dimensionstabelle;
    // The iterator passes this as the depth of its prefix lookups, but only if the interval has no
    // semantic dimension.
    tabellenParameter_ = tabellenParameter;
}

IterationInterval::IterationInterval(std::vector<long> von, std::vector<long> bis,
                                     const IVorkommenFilter* filter)
    : IterationInterval(std::move(von), std::move(bis)) {
    filter_ = filter;
}

void IterationInterval::bestimmeSemantischePosition() {
    const auto it = std::find(von_.begin(), von_.end(), ReservierterIndex::SEMANTISCH_ITERIEREN);
    // The position is cached, so a change of von that adds or removes the marker has to run this
    // again, as setVon does.
    semantischePosition_ = it == von_.end() ? -1 : static_cast<int>(it - von_.begin());
}

std::unique_ptr<IterationInterval> IterationInterval::ausTemplate(const RtIdentifierTemplate& vorlage,
                                                                  const IterationState& zustand) {
    const std::vector<IndexBereich>& weitere = vorlage.getWeitereIndizes();
    std::vector<long> von;
    std::vector<long> bis;
    von.reserve(weitere.size() + 1);
    bis.reserve(weitere.size() + 1);
    von.push_back(loeseAuf(vorlage.getErsterIndex().von, 0, zustand));
    bis.push_back(loeseAuf(vorlage.getErsterIndex().bis, 0, zustand));
    for (std::size_t i = 0; i < weitere.size(); ++i) {
        von.push_back(loeseAuf(weitere[i].von, i + 1, zustand));
        bis.push_back(loeseAuf(weitere[i].bis, i + 1, zustand));
    }
    // No data store is attached, so a semantic dimension can yield only the state's semantic
    // value; if that is empty, the interval has no tuples.
    auto intervall = std::make_unique<IterationInterval>(std::move(von), std::move(bis), vorlage.getFilter());
    intervall->setSemantischerFilter(zustand.getSemantischerWert());
    return intervall;
}

std::unique_ptr<IterationInterval> IterationInterval::ausIdentifier(const RtInternalIdentifier& identifier,
                                                                    const IterationState& zustand) {
    std::vector<long> tupel;
    tupel.reserve(identifier.getIndizes().size() + 1);
    tupel.push_back(loeseAuf(identifier.getUsb(), 0, zustand));
    for (std::size_t i = 0; i < identifier.getIndizes().size(); ++i)
        tupel.push_back(loeseAuf(identifier.getIndizes()[i], i + 1, zustand));
    // Passed twice as a copy, so each dimension has a single value and the iterator gives at most
    // one numeric tuple.
    auto intervall = std::make_unique<IterationInterval>(tupel, tupel);
    intervall->setSemantischerFilter(zustand.getSemantischerWert());
    return intervall;
}

// The form index has no entry for the USB, hence the shift by one. With ranges [1, 1], [1, 3], [1,
// 9], the form index [2, 0] fixes dimension 1 at 2 and leaves dimension 2 alone. With [2, 12] the
// answer is false because 12 is above 9, yet dimension 1 is already fixed at 2.
bool IterationInterval::restrictTo(const std::vector<long>& formIndex) {
    for (std::size_t i = 0; i < formIndex.size(); ++i) {
        const long eintrag = formIndex[i];
        if (eintrag == ReservierterIndex::NICHT_ANGEGEBEN)
            continue;
        const std::size_t d = i + 1;
        if (d >= von_.size() || eintrag < von_[d] || eintrag > bis_[d])
            return false;
        von_[d] = eintrag;
        bis_[d] = eintrag;
    }
    return true;
}

IterationState IterationInterval::firstState() const {
    IntervalIterator iterator(*this);
    if (iterator.hasNext())
        return iterator.next();
    // The fallback replaces the marker with 1, so the returned tuple does not carry it as an
    // index.
    std::vector<long> tupel = von_;
    if (semantischePosition_ >= 0)
        tupel[static_cast<std::size_t>(semantischePosition_)] = 1;
    return IterationState(std::move(tupel));
}

void IterationInterval::setDimensionTable(IDimensionTable* tabelle) {
    std::int64_t produkt = 1;
    for (std::size_t d = 0; d < von_.size(); ++d) {
        if (bis_[d] < von_[d])
            continue;
        const std::int64_t breite = breiteVon(von_[d], bis_[d]);
        // Testing the width first keeps the product small: both factors are at most 100 when
        // multiplied. Widths 1, 20 and 10 reach 20 and then 200, so the table is attached; exactly
        // 100 is not enough and leaves the current table pointer as it was.
        if (breite > TABELLEN_SCHWELLE || produkt * breite > TABELLEN_SCHWELLE) {
            dimensionstabelle_ = tabelle;
            return;
        }
        produkt *= breite;
    }
}

bool IterationInterval::restrictUpper(std::size_t dimension, long wert) {
    if (dimension >= von_.size())
        return false;
    if (von_[dimension] == bis_[dimension] || wert >= bis_[dimension])
        return false;
    // Keeps at least one value in the range: [1, 50] with 12 becomes [1, 12], and with 0 it
    // becomes [1, 1] rather than empty.
    bis_[dimension] = std::max(wert, von_[dimension]);
    return true;
}

bool IterationInterval::restrictToData(const IIterationsDaten& daten, const DimensionMaske& maske,
                                       std::size_t erste, std::size_t ende) {
    bool geschnitten = false;
    // Goes through all dimensions even after one was cut. The mask is tested first, so the data is
    // not asked about inactive dimensions, and an ende beyond the last dimension does no harm.
    for (std::size_t d = erste; d < ende && d < von_.size(); ++d)
        if (dimensionAktiv(maske, d) && restrictUpper(d, daten.getMaxWert(static_cast<int>(d))))
            geschnitten = true;
    return geschnitten;
}

void IterationInterval::setVon(std::size_t dimension, long wert) {
    // at() throws out_of_range for an unknown dimension, before the semantic position is
    // determined again.
    von_.at(dimension) = wert;
    bestimmeSemantischePosition();
}

void IterationInterval::setBis(std::size_t dimension, long wert) {
    // The semantic position depends on von alone, so it stays valid here.
    bis_.at(dimension) = wert;
}

// Counts from the bounds alone; candidate texts, filter and prefix table have no influence, so the
// iterator may give a different number of tuples.
std::int64_t IterationInterval::anzahlTupel() const {
    std::int64_t produkt = 1;
    for (std::size_t d = 0; d < von_.size(); ++d) {
        if (bis_[d] < von_[d])
            return 0;
        const std::int64_t breite = breiteVon(von_[d], bis_[d]);
        // Dividing tests for overflow without causing it. After saturation the loop goes on,
        // because a later range with bis below von must still give 0.
        if (breite <= 0 || produkt > std::numeric_limits<std::int64_t>::max() / breite)
            produkt = std::numeric_limits<std::int64_t>::max();
        else
            produkt *= breite;
    }
    return produkt;
}

long IterationInterval::getErsterVon() const {
    // front() on an empty vector is undefined behaviour, hence the explicit exception.
    if (von_.empty())
        throw std::runtime_error("Iterationsintervall ohne Dimension");
    return von_.front();
}

long IterationInterval::getErsterBis() const {
    if (bis_.empty())
        throw std::runtime_error("Iterationsintervall ohne Dimension");
    return bis_.front();
}

} // namespace vindelrules_39_0
