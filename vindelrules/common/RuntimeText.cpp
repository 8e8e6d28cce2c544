/*
 * Stateless helpers that join, split, trim, replace and compare byte strings and read numbers from
 * them. White space, digits and letter case are decided by byte value, so the global locale has no
 * say in a result. Changed texts come back as new strings, while splitByChar appends to the vector
 * its caller passes in. The trimming functions build on each other: isBlank runs trim once per
 * character, and trim needs trimLeft to empty what trimRight hands back untouched.
 */
#include "vindelrules/common/RuntimeText.h"

#include <algorithm>
#include <limits>
#include <locale>

namespace vindelrules_39_0 {

namespace {

// The separator goes before every element but the first, so empty elements keep theirs: "a", ""
// and "b" joined with ',' give "a,,b". An empty list gives an empty text.
template <typename Trenner> std::string join(const std::vector<std::string>& texte, const Trenner& trenner) {
    std::string ergebnis;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i > 0)
            ergebnis += trenner;
        ergebnis += texte[i];
    }
    return ergebnis;
}

bool istBlankZeichen(char c) {
    return c == ' ' || c == '\t';
}

// White space as the C library classifies it in the "C" locale.
bool istCLeerraum(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string joinWithChar(const std::vector<std::string>& texte, char trenner) {
    return join(texte, trenner);
}

std::string joinWithText(const std::vector<std::string>& texte, const std::string& trenner) {
    return join(texte, trenner);
}

std::size_t countChar(const std::string& text, char zeichen) {
    std::size_t anzahl = 0;
    for (char c : text)
        if (c == zeichen)
            ++anzahl;
    return anzahl;
}

bool startsWith(const std::string& text, const std::string& praefix) {
    return text.size() >= praefix.size() && text.compare(0, praefix.size(), praefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: with a longer suffix the subtraction below would wrap around
    // and compare would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWithBlank(const std::string& text) {
    return !text.empty() && istBlankZeichen(text.front());
}

bool endsWithBlank(const std::string& text) {
    return !text.empty() && istBlankZeichen(text.back());
}

bool isBlank(const std::string& text) {
    // Each character gets one pass in a fixed order, so one uncovered by a later pass stays:
    // "\n\t\n" ends as "\t" and is not blank, while "\t\n\t" is.
    std::string rest = trim(text, " ");
    rest = trim(rest, "\t");
    rest = trim(rest, "\n");
    rest = trim(rest, "\r");
    return rest.empty();
}

bool isNullOrEmpty(const std::string& text) {
    return text.empty() || text == "null";
}

std::string stripOuter(const std::string& text) {
    if (text.size() < 2)
        return std::string();
    return text.substr(1, text.size() - 2);
}

std::string replaceChars(const std::string& text, const std::set<char>& zeichen, const std::string& ersatz) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (zeichen.count(c) != 0)
            ergebnis += ersatz;
        else
            ergebnis += c;
    }
    return ergebnis;
}

std::string replaceChar(const std::string& text, char alt, char neu) {
    std::string ergebnis = text;
    for (char& c : ergebnis)
        if (c == alt)
            c = neu;
    return ergebnis;
}

std::string replaceAllCopy(const std::string& text, const std::string& suche, const std::string& ersatz) {
    if (suche.empty())
        return text;
    std::string ergebnis;
    std::size_t start = 0;
    // The search runs on the source text from behind the last hit, so inserted text is not
    // searched again and a replacement containing the search text cannot loop. "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (std::size_t fund = text.find(suche); fund != std::string::npos; fund = text.find(suche, start)) {
        ergebnis.append(text, start, fund - start);
        ergebnis += ersatz;
        start = fund + suche.size();
    }
    ergebnis.append(text, start, std::string::npos);
    return ergebnis;
}

void splitByChar(const std::string& text, char trenner, std::vector<std::string>& teile) {
    if (text.empty()) {
        teile.emplace_back();
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == trenner) {
            teile.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // After a trailing separator start equals the size and nothing is left to cut, so the last
    // empty part is added separately below: "a," gives "a" and "".
    if (start < text.size())
        teile.push_back(text.substr(start));
    if (text.back() == trenner)
        teile.emplace_back();
}

std::string trim(const std::string& text, const std::string& zeichen) {
    return trimLeft(trimRight(text, zeichen), zeichen);
}

std::string trimLeft(const std::string& text, const std::string& zeichen) {
    const std::size_t erstes = text.find_first_not_of(zeichen);
    if (erstes == std::string::npos)
        return std::string();
    return text.substr(erstes);
}

std::string trimRight(const std::string& text, const std::string& zeichen) {
    const std::size_t letztes = text.find_last_not_of(zeichen);
    if (letztes == std::string::npos)
        return text;
    return text.substr(0, letztes + 1);
}

std::int32_t toLong(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && istCLeerraum(text[i]))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude in 64 bits and clamped once it leaves the range.
    const std::int64_t grenze = negativ ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    std::int64_t betrag = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        betrag = betrag * 10 + (text[i] - '0');
        // Clamping instead of stopping keeps the next multiplication within 64 bits; each further
        // digit exceeds the limit again and is clamped back. "99999999999" ends as 2147483647,
        // with a minus sign as -2147483648.
        if (betrag > grenze)
            betrag = grenze;
    }
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}

int compareIgnoringCase(const std::string& a, const std::string& b) {
    // Folding goes to upper case, so '_' (95) sorts behind every letter, 'a' (65 after folding)
    // included. The byte 0xC3 becomes -61 and sorts before them.
    const auto gross = [](char c) {
        return static_cast<signed char>(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    };
    const std::size_t laenge = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < laenge; ++i) {
        const signed char x = gross(a[i]);
        const signed char y = gross(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string lastPathSegment(const std::string& text) {
    const std::size_t schraegstrich = text.rfind('/');
    // A text ending in "/" gives an empty segment.
    if (schraegstrich == std::string::npos)
        return text;
    return text.substr(schraegstrich + 1);
}

} // namespace vindelrules_39_0
