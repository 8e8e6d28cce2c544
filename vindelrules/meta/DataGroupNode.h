#pragma once

#include "vindelrules/meta/DataFieldNode.h"

#include <map>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class DataGroupNode;
class IDaten;
class IMetaDataValidierung;

// Group path to the rows of that group, each vector in the order the rows were
// first met. The root of a data tree is one such map standing for the data.
using DataGroupRows = std::map<std::string, std::vector<DataGroupNode>>;

// One row of a repeated group (container) in the data tree of a declaration:
// the values of the fields of the row and the rows of the groups below it.
// Copies are deep; two rows are equal when path and row number are equal.
class DataGroupNode {
public:
    DataGroupNode(std::string pfad, int index) : pfad(std::move(pfad)), index(index) {}
    virtual ~DataGroupNode() = default;
    DataGroupNode(const DataGroupNode&) = default;
    DataGroupNode& operator=(const DataGroupNode&) = default;
    DataGroupNode(DataGroupNode&&) noexcept = default;
    DataGroupNode& operator=(DataGroupNode&&) noexcept = default;

    const std::string& getPfad() const { return pfad; }
    int getIndex() const { return index; }
    void setIndex(int neu) { index = neu; }
    // A value given for the container itself; empty when there is none.
    const std::string& getText() const { return text; }
    void setText(std::string neu) { text = std::move(neu); }
    std::map<std::string, DataFieldNode>& getFelder() { return felder; }
    const std::map<std::string, DataFieldNode>& getFelder() const { return felder; }
    DataGroupRows& getUntergruppen() { return untergruppen; }
    const DataGroupRows& getUntergruppen() const { return untergruppen; }

    friend bool operator==(const DataGroupNode& a, const DataGroupNode& b) {
        return a.index == b.index && a.pfad == b.pfad;
    }

private:
    std::string pfad;
    int index;
    std::string text;
    std::map<std::string, DataFieldNode> felder;
    DataGroupRows untergruppen;
};

// Adds every occurrence of the data to the tree (see fuegeEin); the iterator is
// released on every exit. An error leaves the tree built so far.
void baueDatenbaum(const IDaten& daten, const IMetaDataValidierung& meta, DataGroupRows& wurzel);

// Adds one occurrence: indizes holds the rows of the enclosing groups, then the
// occurrence's own index (a field's own index takes no part in the tree). The
// first value of a field in a row stays. A container value joins the row of
// that container with the same row number (created when missing); its first
// non-empty value stays.
// runtime_error for fewer than two indices or more group levels than the path
// has, and "Entity '<pfad>' was not found in the generated code." for a path
// that is neither field nor container; the tree is left as it was in both cases.
void fuegeEin(DataGroupRows& wurzel, const std::string& pfad, const std::vector<int>& indizes,
              const std::string& wert, const IMetaDataValidierung& meta);

} // namespace vindelrules_39_0
