#include "vindelrules/common/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <new>
#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// The match data of fullMatch, one block per thread and kept between calls. One offset pair
// is enough: every pattern is anchored at both ends, so only the whole match is read. PCRE2
// fills as many pairs as fit and answers 0 instead of the pair count when more groups took
// part.
class FullMatchDaten {
public:
    explicit FullMatchDaten(std::uint32_t paare) : daten(pcre2_match_data_create(paare, nullptr)) {}
    ~FullMatchDaten() { pcre2_match_data_free(daten); }
    FullMatchDaten(const FullMatchDaten&) = delete;
    FullMatchDaten& operator=(const FullMatchDaten&) = delete;

    pcre2_match_data* get() const {
        if (daten == nullptr) {
            throw std::bad_alloc();
        }
        return daten;
    }

private:
    pcre2_match_data* daten;
};

pcre2_match_data* fullMatchDaten() {
    thread_local const FullMatchDaten daten(1);
    return daten.get();
}

// The per-thread match data of fullMatch with groups: the whole match and up to 31 groups.
constexpr std::uint32_t GRUPPEN_PAARE = 32;

pcre2_match_data* gruppenDaten() {
    thread_local const FullMatchDaten daten(GRUPPEN_PAARE);
    return daten.get();
}

// Owns a match data made for one call, for a pattern with more groups than the per-thread one
// holds.
struct EigeneDaten {
    pcre2_match_data* daten = nullptr;
    ~EigeneDaten() { pcre2_match_data_free(daten); }
};

} // namespace

Pattern::Pattern(const std::string& text, std::uint32_t optionen) : text(text) {
    int fehler = 0;
    PCRE2_SIZE fehlerPosition = 0;
    // The text is passed with its length, so a NUL inside it is a literal and
    // does not cut the pattern short.
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                         optionen | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &fehler, &fehlerPosition,
                         nullptr);
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + text + " nicht valide");
    }
}

Pattern::Pattern(const Pattern& other) : text(other.text) {
    if (other.code != nullptr) {
        code = pcre2_code_copy(other.code);
        if (code == nullptr) {
            throw std::bad_alloc();
        }
    }
}

Pattern& Pattern::operator=(const Pattern& other) {
    if (this != &other) {
        Pattern kopie(other);
        *this = std::move(kopie);
    }
    return *this;
}

Pattern::Pattern(Pattern&& other) noexcept
    : text(std::move(other.text)), code(std::exchange(other.code, nullptr)) {}

Pattern& Pattern::operator=(Pattern&& other) noexcept {
    Pattern temporaer(std::move(other));
    std::swap(text, temporaer.text);
    std::swap(code, temporaer.code);
    return *this;
}

Pattern::~Pattern() {
    pcre2_code_free(code);
}

void Pattern::beschleunige() {
    if (code != nullptr) {
        // A failure (no machine code support, no memory for it) leaves the interpreted code.
        (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    }
}

bool Pattern::fullMatch(std::string_view subject) const {
    if (code == nullptr) {
        return false;
    }
    pcre2_match_data* daten = fullMatchDaten();
    // No PCRE2_NO_UTF_CHECK: a subject that is not valid UTF-8 is an error
    // result, that is no match.
    const int rc =
        pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, daten, nullptr);
    if (rc < 0) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(daten);
    return ovector[0] == 0 && ovector[1] == subject.size();
}

bool Pattern::fullMatch(std::string_view subject, std::span<PatternGruppe> gruppen) const {
    if (code == nullptr) {
        return false;
    }
    EigeneDaten eigene;
    pcre2_match_data* daten = gruppenDaten();
    if (gruppen.size() >= GRUPPEN_PAARE) {
        eigene.daten = pcre2_match_data_create_from_pattern(code, nullptr);
        if (eigene.daten == nullptr) {
            throw std::bad_alloc();
        }
        daten = eigene.daten;
    }
    const int rc =
        pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, daten, nullptr);
    // 0: more groups took part than the data holds; the pairs it holds are filled.
    if (rc < 0) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(daten);
    if (ovector[0] != 0 || ovector[1] != subject.size()) {
        return false;
    }
    const std::size_t paare = pcre2_get_ovector_count(daten);
    const std::size_t belegt = static_cast<std::size_t>(gruppenAnzahl());
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        PatternGruppe gruppe;
        if (i < belegt && i + 1 < paare) {
            const PCRE2_SIZE anfang = ovector[2 * (i + 1)];
            const PCRE2_SIZE ende = ovector[2 * (i + 1) + 1];
            if (anfang != PCRE2_UNSET && ende != PCRE2_UNSET && ende >= anfang) {
                gruppe.anfang = anfang;
                gruppe.ende = ende;
            }
        }
        gruppen[i] = gruppe;
    }
    return true;
}

int Pattern::gruppenAnzahl() const {
    std::uint32_t anzahl = 0;
    if (code == nullptr || pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &anzahl) != 0) {
        return 0;
    }
    return static_cast<int>(anzahl);
}

PatternMatcher::PatternMatcher(const Pattern& pattern, const std::string& subject)
    : subject(&subject), pattern(&pattern), matchData(nullptr) {
    if (pattern.getCode() != nullptr) {
        matchData = pcre2_match_data_create_from_pattern(pattern.getCode(), nullptr);
        if (matchData == nullptr) {
            throw std::bad_alloc();
        }
    }
}

PatternMatcher::~PatternMatcher() {
    pcre2_match_data_free(matchData);
}

bool PatternMatcher::find() {
    if (matchData == nullptr) {
        return false;
    }
    const int rc = pcre2_match(pattern->getCode(), reinterpret_cast<PCRE2_SPTR>(subject->data()),
                               subject->size(), nextOffset, 0, matchData, nullptr);
    if (rc <= 0) {
        // A failed attempt leaves the offsets of the last match in place (PCRE2 does not touch
        // the ovector then), so its groups stay readable.
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    prefixBegin = nextOffset;
    prefixEnd = ovector[0];
    suffixBegin = ovector[1];
    nextOffset = ovector[1];
    matched = true;
    return true;
}

bool PatternMatcher::fullMatch() {
    nextOffset = 0;
    if (!find()) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    return ovector[0] == 0 && ovector[1] == subject->size();
}

std::string PatternMatcher::group(int i) const {
    if (!matched || i < 0 || i >= groupCount()) {
        return std::string();
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    const PCRE2_SIZE anfang = ovector[2 * i];
    const PCRE2_SIZE ende = ovector[2 * i + 1];
    if (anfang == PCRE2_UNSET || ende == PCRE2_UNSET || ende < anfang) {
        return std::string();
    }
    return subject->substr(anfang, ende - anfang);
}

int PatternMatcher::groupCount() const {
    return matchData == nullptr ? 0 : static_cast<int>(pcre2_get_ovector_count(matchData));
}

std::string_view PatternMatcher::prefix() const {
    return std::string_view(*subject).substr(prefixBegin, prefixEnd - prefixBegin);
}

std::string_view PatternMatcher::suffix() const {
    return std::string_view(*subject).substr(suffixBegin);
}

} // namespace vindelrules_39_0
