#pragma once

#include <string>

namespace vindelrules_39_0 {

// One field value of a group row in the data tree of a declaration.
class DataFieldNode {
public:
    DataFieldNode(std::string pfad, std::string wert) : pfad(std::move(pfad)), wert(std::move(wert)) {}
    virtual ~DataFieldNode() = default;
    DataFieldNode(const DataFieldNode&) = default;
    DataFieldNode& operator=(const DataFieldNode&) = default;
    DataFieldNode(DataFieldNode&&) noexcept = default;
    DataFieldNode& operator=(DataFieldNode&&) noexcept = default;

    const std::string& getPfad() const { return pfad; }
    const std::string& getWert() const { return wert; }

private:
    std::string pfad;
    std::string wert;
};

} // namespace vindelrules_39_0
