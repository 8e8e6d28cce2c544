/*
 * Constructs, clones and compares identifiers made of a name, indices and a USB.
 */
#include "vindelrules/identifiers/RtExternalIdentifier.h"

#include <tuple>
#include <utility>

namespace vindelrules_39_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& anderer)
    : usb_(anderer.getUsb()), indices_(anderer.getIndices()), name_(anderer.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::vector<int> indices, int usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, int index1, int index2, int usb)
    : usb_(usb), indices_{index1, index2}, name_(std::move(name)) {}

// The copy is allocated with new and belongs to the caller.
IIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return a.name_ == b.name_ && a.indices_ == b.indices_ && a.usb_ == b.usb_;
}

// Uses the same three members as operator==, so two identifiers of which neither is less are
// equal. The tuples hold references, so no string or vector is copied.
bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return std::tie(a.name_, a.usb_, a.indices_) < std::tie(b.name_, b.usb_, b.indices_);
}

} // namespace vindelrules_39_0
