#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

// The sort directions of a sort key.
struct SortOrder_def {
    enum type { AUFSTEIGEND = 0, ABSTEIGEND = 1 };
};

// An enumeration value that keeps the int it was built from: any value other
// than 0 sorts descending.
template <typename Def> class TypesafeEnum {
public:
    using type = typename Def::type;
    constexpr TypesafeEnum() = default;
    constexpr TypesafeEnum(type wert) : wert_(static_cast<int>(wert)) {}
    constexpr explicit TypesafeEnum(int wert) : wert_(wert) {}
    constexpr int wert() const { return wert_; }
    friend constexpr bool operator==(TypesafeEnum a, TypesafeEnum b) { return a.wert_ == b.wert_; }

private:
    int wert_ = 0;
};

using SortOrder = TypesafeEnum<SortOrder_def>;

// One key of a group: the field name relative to the group and the direction.
using SortSchluessel = std::pair<std::string, SortOrder>;

// Group path (for example /A/B) to its keys in their order of priority.
using SortInfo = std::map<std::string, std::vector<SortSchluessel>>;

} // namespace vindelrules_39_0
