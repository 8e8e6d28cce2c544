/*
 * Holds a semantic index value as a kind with an owned identifier or a text, and copies, compares
 * and hashes it. An identifier may carry a semantic index of its own, so these operations recurse
 * through RtInternalIdentifier until a spec without an identifier ends the chain.
 */
#include "vindelrules/identifiers/SemanticIndex.h"

#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <utility>

namespace vindelrules_39_0 {

SemanticIndexSpec::SemanticIndexSpec() : art_(KEINER) {}

void SemanticIndexSpec::IdentifierLoescher::operator()(RtInternalIdentifier* identifier) const noexcept {
    delete identifier;
}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : art_(IDENTIFIER), identifier_(new RtInternalIdentifier(identifier)) {}

// An empty text still has kind TEXT and therefore differs from a spec of kind none.
SemanticIndexSpec::SemanticIndexSpec(std::string text) : art_(TEXT), text_(std::move(text)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& anderer)
    : art_(anderer.art_),
      identifier_(anderer.identifier_ ? new RtInternalIdentifier(*anderer.identifier_) : nullptr),
      text_(anderer.text_) {}

// The parameter is already a copy or a moved value, so only the swap remains, and the old content
// is released with the parameter.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec anderer) noexcept {
    swap(anderer);
    return *this;
}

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
    // Neither identifier being smaller means they are equivalent, and the texts decide.
    if (a.identifier_ && b.identifier_) {
        if (*a.identifier_ < *b.identifier_)
            return true;
        if (*b.identifier_ < *a.identifier_)
            return false;
    } else if (a.identifier_ || b.identifier_) {
        // Exactly one identifier is present here.
        return !a.identifier_;
    }
    return a.text_ < b.text_;
}

// The kind is not mixed in; specs of different kinds may share a hash, and operator== tells them
// apart.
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
