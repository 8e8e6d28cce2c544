#pragma once

#include <string>

namespace vindelrules_39_0 {

// Which part of a date range is read: the begin (index 0) or the end (index 1). It supplies the
// month with which a date that lacks its month is completed. Two selectors are equal when
// their indices are.
class DatumBereichTeil {
public:
    static const DatumBereichTeil BEGINN;
    static const DatumBereichTeil ENDE;

    // true gives BEGINN, false ENDE.
    explicit DatumBereichTeil(bool beginn) : index_(beginn ? 0 : 1) {}

    int getIndex() const { return index_; }
    // "01" for the begin, "12" for the end.
    const std::string& getMonatsText() const;

    bool operator==(const DatumBereichTeil& other) const { return index_ == other.index_; }
    bool operator!=(const DatumBereichTeil& other) const { return index_ != other.index_; }

private:
    int index_;
};

} // namespace vindelrules_39_0
