#pragma once

#include "vindelrules/identifiers/FeldReferenz.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDataValidierung;

// One locally required field spec of the module metadata: where the trigger
// fields are present (at some values of the open index positions), the required
// fields at the same positions become required.
class MetaLokalePflichtInfo {
public:
    // Range texts: empty for {0, 0}, else "a-b" (boost::bad_lexical_cast for
    // non-integers, invalid_argument without "-"). The metadata is borrowed.
    MetaLokalePflichtInfo(const IMetaDataValidierung* metadaten, std::vector<FeldReferenz> ausloeser,
                          std::vector<FeldReferenz> pflichtfelder, const std::string& ersterBereich,
                          const std::string& letzterBereich);

    // Adds the required fields' identifiers for the set of identifiers; u is the
    // USB handed to references with zusatz -1.
    void pflichtfelderFuer(const std::set<RtInternalIdentifier>& felder, int usb,
                           std::set<RtInternalIdentifier>& ergebnis) const;

    const std::vector<FeldReferenz>& getAusloeser() const { return ausloeser_; }
    const std::vector<FeldReferenz>& getPflichtfelder() const { return pflichtfelder_; }
    const IndexBereich& getErsterBereich() const { return ersterBereich_; }
    const IndexBereich& getLetzterBereich() const { return letzterBereich_; }
    const std::set<unsigned>& getOffenePositionen() const { return offenePositionen_; }

    // The bounds of the expansion interval for the set (one entry per position up
    // to the largest open one; the marker -9 where no identifier fits).
    void intervallFuer(const std::set<RtInternalIdentifier>& felder, std::vector<long>& von,
                       std::vector<long>& bis) const;

private:
    bool passtAn(const RtInternalIdentifier& feld, unsigned position) const;

    std::vector<FeldReferenz> ausloeser_;
    std::vector<FeldReferenz> pflichtfelder_;
    IndexBereich ersterBereich_;
    IndexBereich letzterBereich_;
    std::set<unsigned> offenePositionen_;
    const IMetaDataValidierung* metadaten_;
};

// The identifier of the reference at the index vector: every -1 at a position
// inside the vector takes the vector's value; the USB is u when u is not 0 and the
// reference's zusatz is -1, else -2.
RtInternalIdentifier zuIdentifier(const FeldReferenz& referenz, const std::vector<long>& indizes, int usb);

} // namespace vindelrules_39_0
