#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

class RtInternalIdentifier;

// The value of a semantic index dimension: none, the occurrence of another
// field, or a text.
class SemanticIndexSpec {
public:
    enum Art { KEINER = 0, IDENTIFIER = 1, TEXT = 2 };

    SemanticIndexSpec();
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    explicit SemanticIndexSpec(std::string text);
    SemanticIndexSpec(const SemanticIndexSpec& anderer);
    // Moving and destroying are inline: every identifier holds a spec, and most specs are empty.
    SemanticIndexSpec(SemanticIndexSpec&& anderer) noexcept
        : art_(anderer.art_), identifier_(std::move(anderer.identifier_)), text_(std::move(anderer.text_)) {
        // An empty spec holds neither identifier nor text: comparisons rely on it.
        anderer.art_ = KEINER;
        anderer.text_.clear();
    }
    SemanticIndexSpec& operator=(SemanticIndexSpec anderer) noexcept;
    virtual ~SemanticIndexSpec() = default;

    void swap(SemanticIndexSpec& anderer) noexcept;

    int getArt() const { return art_; }
    // An empty spec (KEINER) never holds an identifier or a text.
    bool istKeiner() const { return art_ == KEINER; }
    bool istIdentifier() const { return art_ == IDENTIFIER; }
    bool istText() const { return art_ == TEXT; }
    // Null unless the spec holds an identifier.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getText() const { return text_; }

    friend bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
    friend bool operator!=(const SemanticIndexSpec& a, const SemanticIndexSpec& b) { return !(a == b); }
    // Kind, then the identifiers (an absent one first), then the texts.
    friend bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b);

    std::uint32_t hash() const;

private:
    // Deletes the identifier where its type is complete, so that the destructor above can be inline.
    struct IdentifierLoescher {
        void operator()(RtInternalIdentifier* identifier) const noexcept;
    };

    int art_;
    std::unique_ptr<RtInternalIdentifier, IdentifierLoescher> identifier_;
    std::string text_;
};

} // namespace vindelrules_39_0
