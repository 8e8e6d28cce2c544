/*
 * Builds, copies, matches and orders the keys of field occurrences, each made of a name, a USB, a
 * list of indices and an optional extra part with attribut and semantic index. The extra part is
 * allocated by one helper, so a null pointer stands for both values being empty. Matching and
 * merging treat a 0 as an open position. Equality, ordering and hashing read the same four values
 * and leave the attribut out, so a change to one of them must be carried to the others.
 */
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <utility>

namespace vindelrules_39_0 {

RtInternalIdentifier::RtInternalIdentifier(const std::string& name, IndexFolge indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), name_(name) {}

RtInternalIdentifier::RtInternalIdentifier(std::string&& name, IndexFolge indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), name_(std::move(name)) {}

std::unique_ptr<RtInternalIdentifier::Zusatz>
RtInternalIdentifier::zusatzAus(std::string attribut, SemanticIndexSpec semanticIndex) {
    if (attribut.empty() && semanticIndex.istKeiner())
        return nullptr;
    // The braces fill the struct in its declaration order: semantic index first, then attribut.
    return std::unique_ptr<Zusatz>(new Zusatz{std::move(semanticIndex), std::move(attribut)});
}

RtInternalIdentifier::RtInternalIdentifier(std::string name, IndexFolge indizes, int usb,
                                           std::string attribut, SemanticIndexSpec semanticIndex)
    : usb_(usb), indizes_(std::move(indizes)), name_(std::move(name)),
      zusatz_(zusatzAus(std::move(attribut), std::move(semanticIndex))) {}

// The tuple {5, 2, 3} gives USB 5 and the indices 2 and 3; an empty tuple gives USB 0 and no
// indices. Each long is narrowed to int.
RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<long>& usbUndIndizes,
                                           std::string attribut, SemanticIndexSpec semanticIndex)
    : usb_(usbUndIndizes.empty() ? 0 : static_cast<int>(usbUndIndizes.front())), name_(std::move(name)),
      zusatz_(zusatzAus(std::move(attribut), std::move(semanticIndex))) {
    // Without this test size() - 1 would wrap around and begin() + 1 would run past the end.
    if (!usbUndIndizes.empty()) {
        indizes_.reserve(usbUndIndizes.size() - 1);
        for (auto it = usbUndIndizes.begin() + 1; it != usbUndIndizes.end(); ++it)
            indizes_.push_back(static_cast<int>(*it));
    }
}

// Each identifier owns its extra part alone, so a copy allocates its own; a null one stays null.
RtInternalIdentifier::RtInternalIdentifier(const RtInternalIdentifier& anderer)
    : usb_(anderer.usb_), indizes_(anderer.indizes_), name_(anderer.name_),
      zusatz_(anderer.zusatz_ ? std::make_unique<Zusatz>(*anderer.zusatz_) : nullptr) {}

RtInternalIdentifier& RtInternalIdentifier::operator=(const RtInternalIdentifier& anderer) {
    if (this != &anderer) {
        usb_ = anderer.usb_;
        indizes_ = anderer.indizes_;
        name_ = anderer.name_;
        zusatz_ = anderer.zusatz_ ? std::make_unique<Zusatz>(*anderer.zusatz_) : nullptr;
    }
    return *this;
}

// The position counts the indices without the USB: {2, 3} with position 1 and value 7 gives {2,
// 7}. The attribut is kept.
RtInternalIdentifier RtInternalIdentifier::mitIndex(std::size_t position, int wert) const {
    RtInternalIdentifier kopie(name_, indizes_, usb_, getAttribut(), SemanticIndexSpec());
    kopie.indizes_.at(position) = wert;
    return kopie;
}

// The test is one-sided: the pattern {0, 3} accepts the candidate {2, 3}, but the pattern {2, 3}
// rejects the candidate {0, 3}. Attribut and semantic index are not looked at.
bool RtInternalIdentifier::passtAufMuster(const RtInternalIdentifier& kandidat) const {
    if ((usb_ != 0 && usb_ != kandidat.usb_) || name_ != kandidat.name_ ||
        indizes_.size() != kandidat.indizes_.size())
        return false;
    for (std::size_t i = 0; i < indizes_.size(); ++i)
        if (indizes_[i] != 0 && indizes_[i] != kandidat.indizes_[i])
            return false;
    return true;
}

bool RtInternalIdentifier::passtAufMusterMitMetadaten(const RtInternalIdentifier& kandidat,
                                                      const IMetaDataValidierung& meta) const {
    if (name_ != kandidat.name_ || indizes_.size() != kandidat.indizes_.size() ||
        (usb_ != 0 && usb_ != kandidat.usb_))
        return false;
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        const int muster = indizes_[i];
        // The metadata lookup comes last in the chain of conditions below, so it is made only when
        // a pattern 1 meets a candidate 0.
        if (muster == 0 || muster == kandidat.indizes_[i])
            continue;
        // A dimension with a single occurrence may be written 0 or 1.
        if (muster == 1 && kandidat.indizes_[i] == 0 && meta.getFeldMaxIndices(name_).at(i) == 1)
            continue;
        return false;
    }
    return true;
}

// USB 0 with {1, 0}, filled from USB 3 with {1, 5, 9}, gives USB 3 with {1, 5}: surplus indices of
// the other are ignored. Names are not compared; the result keeps this name, attribut and semantic
// index.
std::optional<RtInternalIdentifier>
RtInternalIdentifier::ergaenzeAus(const RtInternalIdentifier& anderer) const {
    if (anderer.indizes_.size() < indizes_.size())
        return std::nullopt;
    bool gefuellt = false;
    int usb = usb_;
    // A 0 in the other leaves this value as it stands; two different values that are both non-zero
    // are a contradiction.
    if (anderer.usb_ != usb_ && anderer.usb_ != 0) {
        if (usb_ != 0)
            return std::nullopt;
        usb = anderer.usb_;
        gefuellt = true;
    }
    IndexFolge indizes = indizes_;
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        const int fremd = anderer.indizes_[i];
        if (fremd != indizes[i] && fremd != 0) {
            if (indizes[i] != 0)
                return std::nullopt;
            indizes[i] = fremd;
            gefuellt = true;
        }
    }
    // Having nothing to fill is a success and yields a plain copy, so callers can read an empty
    // result as a conflict or too few indices.
    if (!gefuellt)
        return *this;
    return RtInternalIdentifier(name_, std::move(indizes), usb, getAttribut(), getSemanticIndex());
}

// The name comes from the path, not from name_: "/a/b" leads to "/a", while "/a" leaves nothing
// before its slash and gives an empty result. A path without a slash is taken whole. Attribut and
// semantic index are not passed on.
std::optional<RtInternalIdentifier> RtInternalIdentifier::elternIdentifier(const std::string& pfad) const {
    const std::size_t schraegstrich = pfad.rfind('/');
    const std::string containerPfad =
        schraegstrich == std::string::npos ? pfad : pfad.substr(0, schraegstrich);
    if (containerPfad.empty())
        return std::nullopt;
    IndexFolge indizes = indizes_;
    // The last index is dropped, but a sole one stays: {2, 5} becomes {2}, and {2} remains {2}.
    if (indizes.size() > 1)
        indizes.pop_back();
    return RtInternalIdentifier(containerPfad, std::move(indizes), usb_);
}

bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    // The cheap parts first; the name bytes only when all else agrees.
    const std::size_t anzahl = a.indizes_.size();
    if (a.usb_ != b.usb_ || a.name_.size() != b.name_.size() || anzahl != b.indizes_.size())
        return false;
    for (std::size_t i = 0; i < anzahl; ++i)
        if (a.indizes_[i] != b.indizes_[i])
            return false;
    if (a.name_ != b.name_)
        return false;
    return (a.ohneSemanticIndex() && b.ohneSemanticIndex()) || a.getSemanticIndex() == b.getSemanticIndex();
}

// Since length comes before content, "9" sorts ahead of "10". baueSortKopf packs the leading
// criteria into integers in this same order, so the two must change together.
bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    if (a.name_.size() != b.name_.size())
        return a.name_.size() < b.name_.size();
    if (a.indizes_.size() != b.indizes_.size())
        return a.indizes_.size() < b.indizes_.size();
    if (a.usb_ != b.usb_)
        return a.usb_ < b.usb_;
    for (std::size_t i = 0; i < a.indizes_.size(); ++i)
        if (a.indizes_[i] != b.indizes_[i])
            return a.indizes_[i] < b.indizes_[i];
    // The lengths are equal here, so this decides by the bytes alone.
    const int namen = a.name_.compare(b.name_);
    if (namen != 0)
        return namen < 0;
    if (a.ohneSemanticIndex() && b.ohneSemanticIndex())
        return false;
    return a.getSemanticIndex() < b.getSemanticIndex();
}

std::uint32_t RtInternalIdentifier::hash() const {
    std::uint32_t seed = 0;
    hashCombine(seed, hashText(name_));
    hashCombine(seed, hashFolge(indizes_));
    hashCombine(seed, hashGanzzahl(usb_));
    // A spec of kind none hashes to 0 as well, so the shortcut does not alter the result.
    hashCombine(seed, ohneSemanticIndex() ? 0 : getSemanticIndex().hash());
    return seed;
}

} // namespace vindelrules_39_0
