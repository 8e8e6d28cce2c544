#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vindelrules_39_0::fehlertext_detail {

// A verifier-text row that holds for every error id other than 0.
inline constexpr int JEDER_CODE = -1;

struct FormalerText {
    int nummer;
    std::string_view text;
};

struct VerifierText {
    std::string_view key;
    int fehlerId;
    std::string_view text;
};

// The first row of the key whose id matches (JEDER_CODE matches every id);
// null when there is none.
const VerifierText* findeVerifierText(std::span<const VerifierText> tabelle, std::string_view key,
                                      int fehlerId);
// The row of the number; null when there is none.
const FormalerText* findeFormalenText(std::span<const FormalerText> tabelle, int nummer);

[[noreturn]] void wirfUnbekannteFehlerId(int nummer);
[[noreturn]] void wirfUnbekannteKombination(std::string_view key, int fehlerId);

} // namespace vindelrules_39_0::fehlertext_detail
