/*
 * Works out which fields become required for a given set of fields. The constructor gathers the
 * open positions of all references once. For each call pflichtfelderFuer lets intervallFuer derive
 * index bounds from the set and steps through the resulting interval. At each state zuIdentifier
 * turns the trigger references into concrete identifiers, and only if the whole set is covered by
 * them are the required references resolved at the same state and added to the result.
 */
#include "vindelrules/identifiers/MetaLokalePflichtInfo.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Marks an open position that no identifier of the set fits.
constexpr long OFFEN = -9;

// Turns "3-7" into {3, 7}. The order of the bounds is not checked: "7-3" gives {7, 3}, a range
// that liegtIn finds no value in.
IndexBereich leseBereich(const std::string& text) {
    if (text.empty())
        return IndexBereich{0, 0};
    std::vector<std::string> teile;
    splitByChar(text, '-', teile);
    if (teile.size() < 2)
        throw std::invalid_argument("Indexbereich ohne '-': '" + text + "'");
    return IndexBereich{leseGanzzahl(teile[0]), leseGanzzahl(teile[1])};
}

bool liegtIn(int wert, const IndexBereich& bereich) {
    return wert >= bereich.von && wert <= bereich.bis;
}

// Records only the position, not which reference left it open. The set drops duplicates and keeps
// the positions sorted, which intervallFuer relies on to find the largest one.
void sammleOffene(const std::vector<FeldReferenz>& referenzen, std::set<unsigned>& offene) {
    for (const FeldReferenz& referenz : referenzen)
        for (std::size_t p = 0; p < referenz.indizes.size(); ++p)
            if (referenz.indizes[p] == ReservierterIndex::AKTUELL)
                offene.insert(static_cast<unsigned>(p));
}

} // namespace

// With indices {2, -1} and the vector {1, 4} the result has {2, 4}: the fixed 2 stays and only the
// open position is filled. A -1 beyond the end of the vector stays -1. The work is done on a copy,
// so the same reference can be resolved again at the next state.
RtInternalIdentifier zuIdentifier(const FeldReferenz& referenz, const std::vector<long>& indizes, int usb) {
    std::vector<int> aufgeloest = referenz.indizes;
    for (std::size_t p = 0; p < aufgeloest.size(); ++p)
        if (aufgeloest[p] == ReservierterIndex::AKTUELL && p < indizes.size())
            aufgeloest[p] = static_cast<int>(indizes[p]);
    const int zielUsb = usb != 0 && referenz.zusatz == -1 ? usb : ReservierterIndex::KEIN_USB;
    return RtInternalIdentifier(referenz.name, std::move(aufgeloest), zielUsb);
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung* metadaten,
                                             std::vector<FeldReferenz> ausloeser,
                                             std::vector<FeldReferenz> pflichtfelder,
                                             const std::string& ersterBereich,
                                             const std::string& letzterBereich)
    : ausloeser_(std::move(ausloeser)), pflichtfelder_(std::move(pflichtfelder)),
      ersterBereich_(leseBereich(ersterBereich)), letzterBereich_(leseBereich(letzterBereich)),
      metadaten_(metadaten) {
    // Reads the members, because the parameters have been moved from by now. Both lists feed one
    // set, so a position open only in a required field is expanded too.
    sammleOffene(ausloeser_, offenePositionen_);
    sammleOffene(pflichtfelder_, offenePositionen_);
}

// Position 0 is tested against the first range, the field's last position against the last range,
// and a position between them only has to exist. For a field with a single index only the first
// range counts. A true result implies that the field has an index at the position, so
// intervallFuer may subscript without a check of its own.
bool MetaLokalePflichtInfo::passtAn(const RtInternalIdentifier& feld, unsigned position) const {
    const auto& indizes = feld.getIndizes();
    if (position == 0)
        return !indizes.empty() && liegtIn(indizes.front(), ersterBereich_);
    if (indizes.size() == position + 1u)
        return liegtIn(indizes.back(), letzterBereich_);
    return indizes.size() > position + 1u;
}

void MetaLokalePflichtInfo::intervallFuer(const std::set<RtInternalIdentifier>& felder,
                                          std::vector<long>& von, std::vector<long>& bis) const {
    // Nothing depends on the state here, so a single point is enough to test the triggers once.
    if (offenePositionen_.empty()) {
        von.assign(1, 1);
        bis.assign(1, 1);
        return;
    }
    // Positions that are not open keep the filler 1, which zuIdentifier does not read for these
    // references. Open positions {0, 2} start as {-9, 1, -9}.
    const std::size_t laenge = *offenePositionen_.rbegin() + 1u;
    von.assign(laenge, 1);
    for (unsigned p : offenePositionen_)
        von[p] = OFFEN;
    bis = von;
    for (const RtInternalIdentifier& feld : felder) {
        for (unsigned p : offenePositionen_) {
            if (!passtAn(feld, p))
                continue;
            const long b = feld.getIndizes()[p];
            if (von[p] == OFFEN) {
                von[p] = b;
                bis[p] = b;
            } else {
                // Both bounds take the smallest index: the spec of a set is expanded
                // at the first row the set reaches.
                von[p] = std::min(von[p], b);
                bis[p] = std::min(bis[p], b);
            }
        }
    }
}

void MetaLokalePflichtInfo::pflichtfelderFuer(const std::set<RtInternalIdentifier>& felder, int usb,
                                              std::set<RtInternalIdentifier>& ergebnis) const {
    std::vector<long> von;
    std::vector<long> bis;
    intervallFuer(felder, von, bis);
    const IterationInterval intervall(std::move(von), std::move(bis));
    std::vector<RtInternalIdentifier> ausloeserHier;
    for (IntervalIterator it(intervall); it.hasNext();) {
        const IterationState zustand = it.next();
        ausloeserHier.clear();
        for (const FeldReferenz& referenz : ausloeser_)
            ausloeserHier.push_back(zuIdentifier(referenz, zustand.getIndizes(), usb));
        // Every field of the set must match some trigger, but a trigger that no field matches does
        // not prevent the result. An empty set passes, since all_of is true over nothing.
        const bool alleGetroffen =
            std::all_of(felder.begin(), felder.end(), [&](const RtInternalIdentifier& feld) {
                return std::any_of(
                    ausloeserHier.begin(), ausloeserHier.end(), [&](const RtInternalIdentifier& t) {
                        // The trigger is the pattern and the field the candidate. Without metadata
                        // the plain pattern match decides.
                        return metadaten_ != nullptr ? t.passtAufMusterMitMetadaten(feld, *metadaten_)
                                                     : t.passtAufMuster(feld);
                    });
            });
        if (!alleGetroffen)
            continue;
        // Results are added to what the caller already collected; the set absorbs identifiers that
        // are produced twice.
        for (const FeldReferenz& referenz : pflichtfelder_)
            ergebnis.insert(zuIdentifier(referenz, zustand.getIndizes(), usb));
    }
}

} // namespace vindelrules_39_0
