#pragma once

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

    // Empty path, indices {1, 1}, no Untersachbereich.
    QOVIdentifier();
    // Copies and moves take path, indices and Untersachbereich; the tie to a block's value
    // (see QOVDaten) stays with the key it was made for.
    QOVIdentifier(const QOVIdentifier& other)
        : path_(other.path_), indices_(other.indices_), usb_(other.usb_) {}
    QOVIdentifier& operator=(const QOVIdentifier& other) {
        path_ = other.path_;
        indices_ = other.indices_;
        usb_ = other.usb_;
        return *this;
    }
    // A moved-from identifier has an empty path and no indices; it may only be assigned or
    // destroyed.
    QOVIdentifier(QOVIdentifier&& other) noexcept
        : path_(std::move(other.path_)), indices_(std::move(other.indices_)), usb_(other.usb_) {}
    QOVIdentifier& operator=(QOVIdentifier&& other) noexcept {
        path_ = std::move(other.path_);
        indices_ = std::move(other.indices_);
        usb_ = other.usb_;
        return *this;
    }
    // Throws std::invalid_argument for an empty index vector.
    QOVIdentifier(std::string path, std::vector<int> indices);
    QOVIdentifier(std::string path, std::vector<int> indices, int usb);
    // With indexPerLevel one index 1 per '/' of the path, otherwise {1, 1}; no Untersachbereich.
    QOVIdentifier(std::string path, bool indexPerLevel);
    // The key form of any identifier handed in (the same check on its indices).
    explicit QOVIdentifier(const vindelrules_39_0::IIdentifier& other);
    ~QOVIdentifier() override = default;

    const std::string& getName() const override { return path_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    vindelrules_39_0::IIdentifier* clone() const override;
    // The one process-wide text "DEFAULT".
    const std::string& getDefaultUsbName() const override;

    // The map order of the keys: that of operator< on IIdentifier, read from the members
    // without virtual dispatch.
    friend bool operator<(const QOVIdentifier& left, const QOVIdentifier& right) {
        const int pfad = left.path_.compare(right.path_);
        if (pfad != 0) {
            return pfad < 0;
        }
        if (left.usb_ != right.usb_) {
            return left.usb_ < right.usb_;
        }
        return left.indices_ < right.indices_;
    }

private:
    friend class QOVDaten;

    std::string path_;
    std::vector<int> indices_;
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
