#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

// PCRE2's opaque 8-bit types, so that users of Pattern need not include pcre2.h.
struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace vindelrules_39_0 {

// Where one capture group of a match lies in the subject: bytes anfang up to ende. Both are
// KEINE_POSITION when the group took no part.
struct PatternGruppe {
    static constexpr std::size_t KEINE_POSITION = std::numeric_limits<std::size_t>::max();
    std::size_t anfang = KEINE_POSITION;
    std::size_t ende = KEINE_POSITION;
};

// A compiled regular expression (PCRE2, 8-bit code units, UTF mode) that is
// anchored at both ends: every match covers the whole subject. A subject that is
// not valid UTF-8 never matches.
class Pattern {
public:
    // Compiles text with the given PCRE2 option bits plus anchoring at both ends
    // and UTF mode. Throws runtime_error "Pattern " + text + " nicht valide" when
    // the text does not compile.
    explicit Pattern(const std::string& text, std::uint32_t optionen = 0);
    // Copies hold an independent copy of the compiled code.
    Pattern(const Pattern& other);
    Pattern& operator=(const Pattern& other);
    Pattern(Pattern&& other) noexcept;
    Pattern& operator=(Pattern&& other) noexcept;
    ~Pattern();

    // Whether subject matches as a whole.
    bool fullMatch(std::string_view subject) const;
    // The same answer; on a match gruppen[i] is where capture group i + 1 lies (groups beyond the
    // pattern's stay without position). Without a match gruppen is left as it was. Needs no
    // allocation for up to 31 groups.
    bool fullMatch(std::string_view subject, std::span<PatternGruppe> gruppen) const;
    // The pattern's number of capture groups; 0 after the pattern was moved from.
    int gruppenAnzahl() const;
    // Compiles the pattern to machine code as well, for a pattern matched very often; the
    // answers stay the same (without machine code support the pattern stays interpreted).
    // Only before the pattern is shared: not while another thread matches it. A copy holds
    // the interpreted code only.
    void beschleunige();

    const std::string& getText() const { return text; }
    // Null only after the pattern was moved from.
    const pcre2_real_code_8* getCode() const { return code; }

private:
    std::string text;
    pcre2_real_code_8* code = nullptr;
};

// One match attempt of a Pattern on one subject, with access to the captured
// groups. Both the pattern and the subject must outlive the matcher.
class PatternMatcher {
public:
    PatternMatcher(const Pattern& pattern, const std::string& subject);
    // A temporary subject would be gone before the groups are read.
    PatternMatcher(const Pattern& pattern, std::string&& subject) = delete;
    PatternMatcher(const Pattern&& pattern, const std::string& subject) = delete;
    ~PatternMatcher();
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;

    // Searches from the end of the previous match. False on no match or a match
    // error (such as a subject that is not valid UTF-8).
    bool find();
    // Whether the whole subject matches (what every user of patterns asks).
    bool fullMatch();
    // Text of capture group i of the last successful match (0: the whole match);
    // a later failed attempt leaves it in place. Empty when the group took no
    // part, i is not below groupCount or no attempt has matched yet.
    std::string group(int i) const;
    // Capture groups of the pattern plus one.
    int groupCount() const;

    // The subject between the previous match end and the current match start,
    // and the rest behind the current match.
    std::string_view prefix() const;
    std::string_view suffix() const;

private:
    const std::string* subject;
    const Pattern* pattern;
    pcre2_real_match_data_8* matchData;
    std::size_t nextOffset = 0;
    std::size_t prefixBegin = 0;
    std::size_t prefixEnd = 0;
    std::size_t suffixBegin = 0;
    bool matched = false;
};

} // namespace vindelrules_39_0
