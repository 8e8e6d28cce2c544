#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostiface/IPrintIdentifier.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

namespace tarq::qov2 {

// One occurrence of one field of a declaration: the field's path, one index per repeatable level
// (declaration fields carry two: form instance, then row) and the Untersachbereich. It is the key
// of every field map of a block, so its order is the order in which a block is iterated, written
// and printed. A value: copied freely, never changed after construction.
class QOVIdentifier : public vindelrules_39_0::IIdentifier, public tarq::plugin2::iface::IPrintIdentifier {
public:
    // An Untersachbereich that the input gave explicitly as -2 (KEIN_USB would mean "none"); the
    // text forms write it as -2.
    static constexpr int EXPLIZIT_KEIN_USB = -2147483647 - 1;

    // A text of gemeinsamerPfad and its place among all of them: of two such texts the one with
    // the lower rank is the lower text, so that keys with different shared paths are ordered
    // without comparing the texts. Rank 0: none could be given (the texts are then compared).
    struct GemeinsamerPfad {
        const std::string* text = nullptr;
        std::uint64_t rang = 0;
    };

    // Empty path, indices {1, 1}, no Untersachbereich.
    QOVIdentifier();
    // Copies and moves take path, indices and Untersachbereich; the tie to a block's value
    // (see QOVDaten) stays with the key it was made for.
    QOVIdentifier(const QOVIdentifier& other)
        : path_(other.hatEigenenPfad() ? other.path_ : std::string()),
          pfad_(other.hatEigenenPfad() ? &path_ : other.pfad_), rang_(other.rang_),
          eigeneIndices_(other.hatEigeneIndices() ? other.eigeneIndices_ : std::vector<int>()),
          indices_(other.hatEigeneIndices() ? &eigeneIndices_ : other.indices_), usb_(other.usb_) {}
    QOVIdentifier& operator=(const QOVIdentifier& other) {
        if (other.hatEigenenPfad()) {
            path_ = other.path_;
            pfad_ = &path_;
        } else {
            path_.clear();
            pfad_ = other.pfad_;
        }
        rang_ = other.rang_;
        if (other.hatEigeneIndices()) {
            eigeneIndices_ = other.eigeneIndices_;
            indices_ = &eigeneIndices_;
        } else {
            eigeneIndices_.clear();
            indices_ = other.indices_;
        }
        usb_ = other.usb_;
        return *this;
    }
    // A moved-from identifier has an empty path and no indices; it may only be assigned or
    // destroyed.
    QOVIdentifier(QOVIdentifier&& other) noexcept
        : path_(other.hatEigenenPfad() ? std::move(other.path_) : std::string()),
          pfad_(other.hatEigenenPfad() ? &path_ : other.pfad_), rang_(other.rang_),
          eigeneIndices_(std::move(other.eigeneIndices_)),
          indices_(other.hatEigeneIndices() ? &eigeneIndices_ : other.indices_), usb_(other.usb_) {
        other.path_.clear();
        other.pfad_ = &other.path_;
        other.rang_ = 0;
        other.eigeneIndices_.clear();
        other.indices_ = &other.eigeneIndices_;
    }
    QOVIdentifier& operator=(QOVIdentifier&& other) noexcept {
        if (this != &other) {
            if (other.hatEigenenPfad()) {
                path_ = std::move(other.path_);
                pfad_ = &path_;
            } else {
                path_.clear();
                pfad_ = other.pfad_;
            }
            rang_ = other.rang_;
            other.path_.clear();
            other.pfad_ = &other.path_;
            other.rang_ = 0;
            const bool eigene = other.hatEigeneIndices();
            eigeneIndices_ = std::move(other.eigeneIndices_);
            indices_ = eigene ? &eigeneIndices_ : other.indices_;
            usb_ = other.usb_;
            other.eigeneIndices_.clear();
            other.indices_ = &other.eigeneIndices_;
        }
        return *this;
    }
    // Throws std::invalid_argument for an empty index vector.
    QOVIdentifier(std::string path, std::vector<int> indices);
    QOVIdentifier(std::string path, std::vector<int> indices, int usb);
    // The two indices of a declaration field (form instance, row), without an index vector of
    // their own where the pair is a common one.
    QOVIdentifier(std::string path, int lfdNr, int index, int usb);
    // The same with a path of gemeinsamerPfad, which the identifier and its copies refer to
    // instead of holding the text themselves.
    QOVIdentifier(GemeinsamerPfad gemeinsamerPfad, int lfdNr, int index, int usb);
    // With indexPerLevel one index 1 per '/' of the path, otherwise {1, 1}; no Untersachbereich.
    QOVIdentifier(std::string path, bool indexPerLevel);
    // The key form of any identifier handed in (the same check on its indices).
    explicit QOVIdentifier(const vindelrules_39_0::IIdentifier& other);
    ~QOVIdentifier() override = default;

    const std::string& getName() const override { return *pfad_; }
    const std::vector<int>& getIndices() const override { return *indices_; }
    int getUsb() const override { return usb_; }
    vindelrules_39_0::IIdentifier* clone() const override;
    // The one process-wide text "DEFAULT".
    const std::string& getDefaultUsbName() const override;

    // The map order of the keys: that of operator< on IIdentifier, read from the members
    // without virtual dispatch.
    friend bool operator<(const QOVIdentifier& left, const QOVIdentifier& right) {
        if (left.pfad_ != right.pfad_) {
            if (left.rang_ != 0 && right.rang_ != 0) {
                return left.rang_ < right.rang_;
            }
            const int pfad = left.pfad_->compare(*right.pfad_);
            if (pfad != 0) {
                return pfad < 0;
            }
        }
        if (left.usb_ != right.usb_) {
            return left.usb_ < right.usb_;
        }
        return *left.indices_ < *right.indices_;
    }

    // The process-wide vector {lfdNr, index} when the pair is among the common ones (small form
    // instance and row numbers), else null. Such a vector is made once, on first use, and lives
    // as long as the process: identifiers refer to it instead of holding the pair themselves.
    static const std::vector<int>* gemeinsamesPaar(int lfdNr, int index);
    // The same for indices of any length: null unless they are such a pair.
    static const std::vector<int>* gemeinsamesPaar(const std::vector<int>& indices);
    // The process-wide text equal to the path, made on first use of its text and living as long
    // as the process, as the pairs do. Meant for the paths of a module's metadata, a bounded set
    // of texts: the reader's keys refer to it instead of copying the path into every key. Each
    // thread remembers where the texts it asked for last came from, so that asking again with the
    // same text costs one compare of the texts. A rank is given once, with the text, and never
    // changes; a text that finds no free rank between its neighbours' keeps 0.
    static GemeinsamerPfad gemeinsamerPfad(const std::string& pfad);

private:
    friend class QOVDaten;
    friend bool operator==(const QOVIdentifier& left, const QOVIdentifier& right);

    bool hatEigenenPfad() const { return pfad_ == &path_; }
    bool hatEigeneIndices() const { return indices_ == &eigeneIndices_; }
    // Points at eigeneIndices_, or at a common pair of gemeinsamesPaar (then eigeneIndices_ is
    // empty): the indices of most field occurrences need no storage per identifier.
    void setzeIndices(std::vector<int> indices);

    // Points at path_, or at a text of gemeinsamerPfad (then path_ is empty).
    std::string path_;
    const std::string* pfad_;
    // The rank of a text of gemeinsamerPfad, else 0.
    std::uint64_t rang_ = 0;
    std::vector<int> eigeneIndices_;
    const std::vector<int>* indices_;
    int usb_;
    // Set only on a key inside a block's value map, by that block: the map and the key's value,
    // so that the block answers a lookup by this very key without searching. Not part of the
    // identifier's value (order, equality, copies).
    mutable const void* block_ = nullptr;
    mutable const std::string* wert_ = nullptr;
};

// The map order: path byte by byte, then Untersachbereich (signed), then the indices
// lexicographically (a proper prefix first).
bool operator<(const vindelrules_39_0::IIdentifier& left, const vindelrules_39_0::IIdentifier& right);
bool operator==(const QOVIdentifier& left, const QOVIdentifier& right);
bool operator!=(const QOVIdentifier& left, const QOVIdentifier& right);

// The text after the last '/' of the path (the whole path without '/').
std::string getLetztesSegment(const vindelrules_39_0::IIdentifier& identifier);
// The text from the second character up to the next '/' (the form name of a field path), empty
// when there is no further '/'.
std::string getErstesSegment(const vindelrules_39_0::IIdentifier& identifier);
// Last segment "/" first index "." last index, and "@" usb when there is an Untersachbereich.
std::string toKurzText(const vindelrules_39_0::IIdentifier& identifier);
// The path with an index in brackets behind each segment; inner segments beyond the indices
// take "*" ("/a/b/c" with {1, 2} gives "/a[1]/b[*]/c[2]").
std::string toPfadText(const vindelrules_39_0::IIdentifier& identifier);

// The path ("PfadName") of a field given by its name, from the module metadata. Throws
// std::runtime_error when the metadata holds no such field or answers in the wrong form.
std::string getFeldPfadName(const std::string& feldName, const vindelrules_39_0::IMetaDatenartVZApp& meta);

} // namespace tarq::qov2
