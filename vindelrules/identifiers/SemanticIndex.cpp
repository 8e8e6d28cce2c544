#include "vindelrules/identifiers/SemanticIndex.h"

#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <utility>

namespace vindelrules_39_0 {

SemanticIndexSpec::SemanticIndexSpec() : art_(KEINER) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : art_(IDENTIFIER), identifier_(std::make_unique<RtInternalIdentifier>(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string text) : art_(TEXT), text_(std::move(text)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& anderer)
    : art_(anderer.art_),
      identifier_(anderer.identifier_ ? std::make_unique<RtInternalIdentifier>(*anderer.identifier_)
                                      : nullptr),
      text_(anderer.text_) {}

SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& anderer) noexcept
    : art_(anderer.art_), identifier_(std::move(anderer.identifier_)), text_(std::move(anderer.text_)) {
    anderer.art_ = KEINER;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec anderer) noexcept {
    swap(anderer);
    return *this;
}

SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& anderer) noexcept {
    std::swap(art_, anderer.art_);
    identifier_.swap(anderer.identifier_);
    text_.swap(anderer.text_);
}

bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.art_ != b.art_)
        return false;
    if (a.identifier_ && b.identifier_) {
        if (!(*a.identifier_ == *b.identifier_))
            return false;
    } else if (a.identifier_ || b.identifier_) {
        return false;
    }
    return a.text_ == b.text_;
}

bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.art_ != b.art_)
        return a.art_ < b.art_;
    if (a.identifier_ && b.identifier_) {
        if (*a.identifier_ < *b.identifier_)
            return true;
        if (*b.identifier_ < *a.identifier_)
            return false;
    } else if (a.identifier_ || b.identifier_) {
        return !a.identifier_;
    }
    return a.text_ < b.text_;
}

std::uint32_t SemanticIndexSpec::hash() const {
    switch (art_) {
    case TEXT:
        return hashText(text_);
    case IDENTIFIER:
        return identifier_ ? identifier_->hash() : 0;
    default:
        return 0;
    }
}

} // namespace vindelrules_39_0
