#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    SemanticIndexSpec(SemanticIndexSpec&& anderer) noexcept;
    SemanticIndexSpec& operator=(SemanticIndexSpec anderer) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& anderer) noexcept;

    int getArt() const { return art_; }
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
    int art_;
    std::unique_ptr<RtInternalIdentifier> identifier_;
    std::string text_;
};

} // namespace vindelrules_39_0
