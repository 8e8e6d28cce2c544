#pragma once

#include "vindelrules/identifiers/IndexFolge.h"
#include "vindelrules/identifiers/SemanticIndex.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDataValidierung;

// The runtime's own key of a field occurrence (run data store, operators). Its
// attribut (the part after "->" in template notation) takes no part in
// equality, ordering or hashing.
class RtInternalIdentifier {
public:
    // The indices come as an IndexFolge, a std::vector<int> (IIdentifier::getIndices()) or a braced
    // list; none of them builds a vector on the way. A name lent is copied straight into the
    // identifier, a name handed over is moved there.
    RtInternalIdentifier(const std::string& name, IndexFolge indizes, int usb);
    RtInternalIdentifier(std::string&& name, IndexFolge indizes, int usb);
    RtInternalIdentifier(std::string name, IndexFolge indizes, int usb, std::string attribut,
                         SemanticIndexSpec semanticIndex);
    // usbUndIndizes: the USB first, then the indices (the shape of an iteration tuple).
    RtInternalIdentifier(std::string name, const std::vector<long>& usbUndIndizes, std::string attribut,
                         SemanticIndexSpec semanticIndex);
    RtInternalIdentifier(const RtInternalIdentifier& anderer);
    RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& anderer);
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
    virtual ~RtInternalIdentifier() = default;

    const std::string& getName() const { return name_; }
    const IndexFolge& getIndizes() const { return indizes_; }
    int getUsb() const { return usb_; }
    const SemanticIndexSpec& getSemanticIndex() const {
        if (zusatz_)
            return zusatz_->semanticIndex;
        static const SemanticIndexSpec keiner;
        return keiner;
    }
    // getSemanticIndex().istKeiner(), without reaching for the spec.
    bool ohneSemanticIndex() const { return !zusatz_ || zusatz_->semanticIndex.istKeiner(); }
    const std::string& getAttribut() const {
        if (zusatz_)
            return zusatz_->attribut;
        static const std::string leer;
        return leer;
    }
    void setUsb(int usb) { usb_ = usb; }
    void setIndizes(IndexFolge indizes) { indizes_ = std::move(indizes); }
    std::unique_ptr<RtInternalIdentifier> clone() const {
        return std::make_unique<RtInternalIdentifier>(*this);
    }

    // A copy whose index at the position is the value, without semantic index.
    // A position outside the indices throws out_of_range.
    RtInternalIdentifier mitIndex(std::size_t position, int wert) const;

    // This is the pattern: USB 0 or equal, names equal, index counts equal, and
    // every pattern index 0 or equal.
    bool passtAufMuster(const RtInternalIdentifier& kandidat) const;
    // As passtAufMuster, except that a pattern index 1 also matches a candidate
    // index 0 in a dimension whose "MaxIndices" entry is 1.
    bool passtAufMusterMitMetadaten(const RtInternalIdentifier& kandidat,
                                    const IMetaDataValidierung& meta) const;
    // Fills this identifier's 0 entries from the other; empty when the two
    // contradict each other or the other has fewer indices.
    std::optional<RtInternalIdentifier> ergaenzeAus(const RtInternalIdentifier& anderer) const;
    // The occurrence of the container enclosing the field of this path; empty
    // when the path has no container part.
    std::optional<RtInternalIdentifier> elternIdentifier(const std::string& pfad) const;

    friend bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
    friend bool operator!=(const RtInternalIdentifier& a, const RtInternalIdentifier& b) { return !(a == b); }
    // The key order of every ordered container of identifiers: name length,
    // index count, USB, the indices one by one, the name's bytes, the semantic
    // index. Deliberately not alphabetical.
    friend bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

    // The key of every hash container of identifiers; the same on every platform.
    std::uint32_t hash() const;

private:
    // The parts most identifiers lack, held only when one of them is set: an identifier without
    // them is built, moved and destroyed as name, indices and USB alone.
    struct Zusatz {
        SemanticIndexSpec semanticIndex;
        std::string attribut;
    };
    // Null when the attribut is empty and the spec is none.
    static std::unique_ptr<Zusatz> zusatzAus(std::string attribut, SemanticIndexSpec semanticIndex);

    int usb_;
    IndexFolge indizes_;
    std::string name_;
    std::unique_ptr<Zusatz> zusatz_;
};

// For boost::hash and boost::unordered containers.
inline std::size_t hash_value(const RtInternalIdentifier& identifier) {
    return identifier.hash();
}

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const { return identifier.hash(); }
};

} // namespace vindelrules_39_0

template <> struct std::hash<vindelrules_39_0::RtInternalIdentifier> {
    std::size_t operator()(const vindelrules_39_0::RtInternalIdentifier& identifier) const {
        return identifier.hash();
    }
};
