#pragma once

#include <array>
#include <string_view>

namespace vindelrules_39_0 {

// The vocabulary of formal findings: the rule name every formal finding carries
// and the formal error keys, each a constant whose text is the key itself. The
// keys travel with a finding as its message id; they are compared by exact
// text. The constants are compile-time texts, so they are usable from any
// load-time initialiser in any order.
class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;

    // No key: the rule name of every finding of the formal check.
    static constexpr std::string_view formalePruefung = "formalePruefung";

#define FORMALER_FEHLER_KEY(key) static constexpr std::string_view key = #key;
#include "vindelrules/messages/FormaleFehlerKeys.def"
#undef FORMALER_FEHLER_KEY
};

// Every formal error key, in the order of the key table.
inline constexpr std::array formaleFehlerKeys = {
#define FORMALER_FEHLER_KEY(key) IFormaleFehlerConstants::key,
#include "vindelrules/messages/FormaleFehlerKeys.def"
#undef FORMALER_FEHLER_KEY
};

} // namespace vindelrules_39_0
