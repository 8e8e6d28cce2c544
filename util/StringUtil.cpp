/*
 * UTF-8 texts are cut, searched, filtered, joined and converted here. Positions are byte offsets,
 * while the counts given to the cutting functions are characters. Functions that take a set of
 * characters mostly decode it into a CharSet and step through the text with nextChar; searches for
 * a whole piece of text compare bytes. The token functions consume their argument: they return one
 * piece and leave the rest in the text, so repeated calls walk through it. Most other functions
 * leave their input alone and return a new text.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::util {

namespace {

// The members of a character set. A set that is not well-formed UTF-8 is marked invalid: no
// search can match it reliably.
struct CharSet {
    bool valid = true;
    std::vector<CodePoint> members;

    // An empty set is valid but has no members. The searches treat it differently from a malformed
    // one, so callers must look at valid before they look at members.
    explicit CharSet(const std::string& set) {
        if (!isValidUtf8(set)) {
            valid = false;
            return;
        }
        TextPos pos = 0;
        while (pos < set.size()) {
            members.push_back(nextChar(pos, set));
        }
    }

    // An undecodable byte is in no set.
    bool has(CodePoint cp) const {
        return cp != noChar && std::find(members.begin(), members.end(), cp) != members.end();
    }
};

// Byte offset after count characters (an undecodable byte counts as one), at most the length.
std::size_t offsetAfterChars(const std::string& text, std::size_t count) {
    TextPos pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        nextChar(pos, text);
    }
    // The position may lie beyond the text after the last character, so it is held at the length;
    // the callers pass the result straight to substr, which throws for a larger offset.
    return std::min<std::size_t>(pos, text.size());
}

std::size_t charCount(const std::string& text) {
    std::size_t n = 0;
    TextPos pos = 0;
    while (pos < text.size()) {
        nextChar(pos, text);
        ++n;
    }
    return n;
}

// Start and end of the last character at or after start that is (not) in the set.
struct Match {
    TextPos begin = npos;
    TextPos end = npos;
};

// Characters are decoded from front to back, so the scan runs to the end and keeps the latest
// match. An undecodable byte is in no set and therefore counts as a match when inSet is false.
Match findLast(const std::string& text, const CharSet& set, TextPos start, bool inSet) {
    Match m;
    TextPos pos = start;
    while (pos < text.size()) {
        const TextPos begin = pos;
        const CodePoint cp = nextChar(pos, text);
        if (set.has(cp) == inSet) {
            m.begin = begin;
            m.end = pos;
        }
    }
    return m;
}

TextPos findFirst(const std::string& text, const CharSet& set, TextPos start, bool inSet) {
    TextPos pos = start;
    while (pos < text.size()) {
        // Kept before nextChar moves the position on, because the result is the start of the
        // character.
        const TextPos begin = pos;
        if (set.has(nextChar(pos, text)) == inSet) {
            return begin;
        }
    }
    return npos;
}

} // namespace

// --- Trimming ---------------------------------------------------------------------------------

std::string trim(const std::string& text, const std::string& set) {
    return trimRight(trimLeft(text, set), set);
}

std::string trimLeft(const std::string& text, const std::string& set) {
    // Works on the single bytes of the set and does not ask whether it is well-formed, whereas
    // trimRight compares decoded characters. The casts are needed because a char from 0x80 on may
    // be negative and would index outside the table.
    std::array<bool, 256> inSet{};
    for (const char c : set) {
        inSet[static_cast<unsigned char>(c)] = true;
    }
    std::size_t i = 0;
    while (i < text.size() && inSet[static_cast<unsigned char>(text[i])]) {
        ++i;
    }
    return text.substr(i);
}

std::string trimRight(const std::string& text, const std::string& set) {
    const CharSet chars(set);
    if (!chars.valid) {
        // Nothing can be recognised in a malformed set; the text must not be lost over it.
        return text;
    }
    // The text is kept up to the end of the last character that is not in the set: "ab" followed
    // by two blanks ends at offset 2. No such character means that the text is empty or consists
    // of set members only. With an empty set every character qualifies and nothing is cut.
    const Match m = findLast(text, chars, 0, false);
    if (m.begin == npos) {
        return std::string();
    }
    return text.substr(0, m.end);
}

std::string& trimInPlace(std::string& text, const std::string& set) {
    text = trim(text, set);
    return text;
}

std::string& trimLeftInPlace(std::string& text, const std::string& set) {
    text = trimLeft(text, set);
    return text;
}

std::string& trimRightInPlace(std::string& text, const std::string& set) {
    text = trimRight(text, set);
    return text;
}

// --- Searching --------------------------------------------------------------------------------

TextPos findFirstOf(const std::string& text, const std::string& set, TextPos start) {
    const CharSet chars(set);
    if (!chars.valid || chars.members.empty()) {
        return npos;
    }
    return findFirst(text, chars, start, true);
}

TextPos findFirstNotOf(const std::string& text, const std::string& set, TextPos start) {
    const CharSet chars(set);
    if (!chars.valid) {
        return npos;
    }
    if (chars.members.empty()) {
        // With nothing to exclude, the character at start is itself the answer. An empty text
        // searched from 0 gives 0 here, not npos.
        return start < text.size() || (start == 0 && text.empty()) ? start : npos;
    }
    return findFirst(text, chars, start, false);
}

TextPos findLastOf(const std::string& text, const std::string& set, TextPos start) {
    const CharSet chars(set);
    if (!chars.valid || chars.members.empty()) {
        return npos;
    }
    // start is the lower end of the searched range, unlike in std::string::find_last_of, where the
    // position is the upper end.
    return findLast(text, chars, start, true).begin;
}

TextPos findLastNotOf(const std::string& text, const std::string& set, TextPos start) {
    const CharSet chars(set);
    if (!chars.valid) {
        return npos;
    }
    // An empty set needs no case of its own: every character is outside it, so the start of the
    // last one is returned, or npos when there is none.
    return findLast(text, chars, start, false).begin;
}

TextPos findInLeft(const std::string& text, const std::string& needle, std::size_t count) {
    // Comes before the other checks, so an empty needle is found at 0 even in an empty text or
    // with a count of 0.
    if (needle.empty()) {
        return 0;
    }
    if (text.empty() || count == 0) {
        return npos;
    }
    // The needle must lie entirely within the first count characters: "cd" is not found in "abcd"
    // with a count of 3. The piece starts at the front of the text, so the offset holds for the
    // text as well.
    const std::size_t p = leftChars(text, count).find(needle);
    return p == std::string::npos ? npos : static_cast<TextPos>(p);
}

TextPos rfindText(const std::string& text, const std::string& needle) {
    // A byte search: a well-formed needle can only match at the start of a character.
    const std::size_t p = text.rfind(needle);
    return p == std::string::npos ? npos : static_cast<TextPos>(p);
}

bool contains(const std::string& text, const std::string& needle) {
    return text.find(needle) != std::string::npos;
}

bool startsWith(const std::string& text, const std::string& part) {
    return text.starts_with(part);
}

bool endsWith(const std::string& text, const std::string& part) {
    return text.ends_with(part);
}

// Differs from endsWith in two ways: a text equal to the needle does not count, and occurrences
// are taken from the left without overlap. "aaa" ends with "aa", yet the only occurrence counted
// ends at 2 and not at 3, so the answer is false.
bool endsWithOccurrence(const std::string& text, const std::string& needle) {
    if (needle.empty() || needle.size() >= text.size()) {
        return false;
    }
    std::size_t lastEnd = std::string::npos;
    for (std::size_t p = text.find(needle); p != std::string::npos;
         p = text.find(needle, p + needle.size())) {
        lastEnd = p + needle.size();
    }
    return lastEnd == text.size();
}

// --- Pieces and tokens ------------------------------------------------------------------------

std::string leftChars(const std::string& text, std::size_t count) {
    return text.substr(0, offsetAfterChars(text, count));
}

std::string rightChars(const std::string& text, std::size_t count) {
    const std::size_t n = charCount(text);
    // This test also keeps n - count from wrapping round, as both are unsigned.
    if (n <= count) {
        return text;
    }
    // The last characters are found by skipping the others from the front: for "äöü" and a count
    // of 2 one character is skipped, which is 2 bytes.
    return text.substr(offsetAfterChars(text, n - count));
}

std::string dropLeft(const std::string& text, std::size_t count) {
    return text.substr(offsetAfterChars(text, count));
}

std::string dropRight(const std::string& text, std::size_t count) {
    const std::size_t n = charCount(text);
    // As in rightChars, the subtraction below needs n to be larger than count.
    if (n <= count) {
        return std::string();
    }
    return text.substr(0, offsetAfterChars(text, n - count));
}

std::string substringBefore(const std::string& text, const std::string& separator) {
    const std::size_t p = text.find(separator);
    return p == std::string::npos ? text : text.substr(0, p);
}

// The separator stays at the front of the result: "a.b.c" gives ".b.c", where substringBefore
// gives "a", beforeLast "a.b" and afterLast "c".
std::string fromFirst(const std::string& text, const std::string& separator) {
    const std::size_t p = text.find(separator);
    return p == std::string::npos ? text : text.substr(p);
}

std::string beforeLast(const std::string& text, const std::string& separator) {
    const std::size_t p = text.rfind(separator);
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string afterLast(const std::string& text, const std::string& separator) {
    // An empty separator would be found at the very end and leave nothing; the whole text is
    // returned instead.
    if (text.empty() || separator.empty()) {
        return text;
    }
    const std::size_t p = text.rfind(separator);
    return p == std::string::npos ? text : text.substr(p + separator.size());
}

bool splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after) {
    const std::size_t p = text.find(separator);
    if (p == std::string::npos) {
        // The order matters here too: after may be the input itself and must not be cleared before
        // it is copied.
        before = text;
        after.clear();
        return false;
    }
    // Copies first: the outputs may alias the input.
    std::string b = text.substr(0, p);
    std::string a = text.substr(p + separator.size());
    before = std::move(b);
    after = std::move(a);
    return true;
}

// The separator is one piece of text, not a set of characters as in lastToken. Without a separator
// the token is the whole text and the text becomes empty, so "a" and "a." give the same result and
// the caller cannot tell them apart.
std::string nextToken(std::string& text, const std::string& separator) {
    const std::size_t p = separator.empty() ? std::string::npos : text.find(separator);
    if (p == std::string::npos) {
        std::string token = std::move(text);
        // A string that was moved from has an unspecified value, so it is emptied explicitly;
        // callers rely on an empty rest.
        text.clear();
        return token;
    }
    std::string token = text.substr(0, p);
    text.erase(0, p + separator.size());
    return token;
}

std::string lastToken(std::string& text, const std::string& separators) {
    // Searches the whole text for the last separator character: "12:34:56" with ":" returns "56"
    // and leaves "12:34".
    const TextPos p = findLastOf(text, separators, 0);
    if (p == npos) {
        std::string token = std::move(text);
        text.clear();
        return token;
    }
    TextPos after = p;
    nextChar(after, text);
    // When the separator is the last character there may be no position behind it; substr would
    // throw for npos, so the token is empty instead.
    std::string token = after == npos ? std::string() : text.substr(after);
    // Removes the separator together with the token behind it.
    text.erase(p);
    return token;
}

std::string takeLeft(std::string& text, std::size_t count) {
    // The token must be taken before the text is shortened; token and rest together are the former
    // text.
    std::string token = leftChars(text, count);
    text = dropLeft(text, count);
    return token;
}

std::string takeRight(std::string& text, std::size_t count) {
    std::string token = rightChars(text, count);
    text = dropRight(text, count);
    return token;
}

// Each separator character ends a piece and empty pieces are kept, so n separators give n + 1
// pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. A set that is
// empty or malformed finds no separator, and the text comes back as a single piece.
std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    TextPos pos = 0;
    while (true) {
        const TextPos q = findFirstOf(text, separators, pos);
        if (q == npos) {
            // After a separator at the end of the text the position may lie beyond it; held at the
            // length, it yields the empty last piece.
            pieces.push_back(text.substr(std::min<std::size_t>(pos, text.size())));
            return pieces;
        }
        pieces.push_back(text.substr(pos, q - pos));
        pos = q;
        // Steps over the whole separator, which may be several bytes long.
        nextChar(pos, text);
    }
}

// --- Changing and joining ---------------------------------------------------------------------

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text would be found at the same place again and again, and the loop would
    // not end.
    if (search.empty()) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // The search goes on in the input behind the match, so inserted text is not searched again.
    // Replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t p = text.find(search); p != std::string::npos; p = text.find(search, from)) {
        out.append(text, from, p - from);
        out += replacement;
        from = p + search.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string removeAll(const std::string& text, const std::string& word) {
    std::string out = text;
    if (word.empty()) {
        return out;
    }
    // After a removal a new occurrence can only overlap the joint, so the search resumes just
    // before it instead of at the start; the result is the same.
    std::size_t from = 0;
    // Repeats until the word no longer occurs, including occurrences that a removal has only just
    // created. Random::randomString depends on that.
    for (std::size_t p = out.find(word); p != std::string::npos; p = out.find(word, from)) {
        out.erase(p, word.size());
        // Going back by one byte less than the word reaches any occurrence across the joint.
        // Removing "ab" from "aabb" hits offset 1 and leaves "ab"; the search resumes at 0, finds
        // it and ends with an empty text.
        from = p >= word.size() - 1 ? p - (word.size() - 1) : 0;
    }
    return out;
}

std::string removeChar(const std::string& text, CodePoint cp) {
    return removeAll(text, toUtf8(cp));
}

std::string removeChars(const std::string& text, const std::string& set) {
    std::string out = text;
    removeCharsInPlace(out, set);
    return out;
}

void removeCharsInPlace(std::string& text, const std::string& set) {
    // The set is decoded before the text changes, so both may be the same string.
    const CharSet chars(set);
    if (!chars.valid || chars.members.empty() || text.empty()) {
        return;
    }
    std::string out;
    out.reserve(text.size());
    TextPos pos = 0;
    while (pos < text.size()) {
        const TextPos begin = pos;
        // An undecodable byte is in no set and is therefore kept, while keepChars drops it.
        if (!chars.has(nextChar(pos, text))) {
            out.append(text, begin, pos - begin);
        }
    }
    text = std::move(out);
}

std::string ensurePrefix(const std::string& text, const std::string& part) {
    return startsWith(text, part) ? text : part + text;
}

std::string ensureSuffix(const std::string& text, const std::string& part) {
    return endsWith(text, part) ? text : text + part;
}

std::string joinWithOder(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string out = items.front();
    // The last item is left for the "oder" below: three items give "a, b oder c", and a single
    // item stands alone.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        out += ", ";
        out += items[i];
    }
    if (items.size() > 1) {
        out += " oder ";
        out += items.back();
    }
    return out;
}

std::string joinSet(const std::set<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items) {
        out += item;
        // The separator follows the last item as well: "a" and "b" with ";" give "a;b;".
        out += separator;
    }
    return out;
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    const int c = toLower(a).compare(toLower(b));
    // compare promises only the sign of its result, so it is reduced to -1, 0 or 1. The order is
    // that of the bytes in the lower-case texts, not that of a dictionary.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::size_t countChar(const std::string& text, const char* ch) {
    if (ch == nullptr) {
        return 0;
    }
    // Counts bytes equal to the first byte of ch; whatever follows it has no influence. An empty
    // ch counts NUL bytes, as its first byte is the terminator.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ch[0]));
}

namespace {

template <typename Pred> std::string keepChars(const std::string& text, Pred keep) {
    std::string out;
    TextPos pos = 0;
    while (pos < text.size()) {
        const TextPos begin = pos;
        const CodePoint cp = nextChar(pos, text);
        // Undecodable bytes are dropped before the predicate is asked, so keep has to deal with
        // decoded characters only.
        if (cp != noChar && keep(cp)) {
            out.append(text, begin, pos - begin);
        }
    }
    return out;
}

} // namespace

std::string keepDigits(const std::string& text) {
    return keepChars(text, isDigit);
}

std::string keepAsciiAlnum(const std::string& text) {
    return keepChars(text, isAsciiAlnum);
}

std::string keepAsciiAlnumUmlauts(const std::string& text) {
    // The umlauts are matched as single code points. One written as a letter with a combining mark
    // is judged as two characters, and the mark is not in this list.
    return keepChars(text, [](CodePoint cp) {
        switch (cp) {
        case 0x00C4: // Ä
        case 0x00D6: // Ö
        case 0x00DC: // Ü
        case 0x00DF: // ß
        case 0x00E4: // ä
        case 0x00F6: // ö
        case 0x00FC: // ü
            return true;
        default:
            return isAsciiAlnum(cp);
        }
    });
}

std::string urlEncode(const std::string& text) {
    // Filled once on the first call; the language makes the initialisation of a local static
    // thread-safe. The percent sign must be in the list, or a literal "%" could not be told from
    // an escape: "50%" becomes "50%25".
    static const std::array<bool, 256> reserved = [] {
        std::array<bool, 256> r{};
        for (const char c : std::string("$&+,/:;=?@ #%")) {
            r[static_cast<unsigned char>(c)] = true;
        }
        return r;
    }();
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Encodes bytes, not characters, so "ä" becomes "%C3%A4". A blank becomes "%20" and a plus
        // sign is escaped too, which fits urlDecode, where "+" stands for itself.
        if (b < 0x20 || b >= 0x80 || reserved[b]) {
            out.push_back('%');
            out.push_back(hex[b >> 4]);
            out.push_back(hex[b & 0x0F]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // The negative value marks a character that is no hexadecimal digit, as 0 is a valid result.
    return -1;
}

// The integer conversion of an escape: leading white space, a sign and a "0x" are accepted, and
// reading stops at the first character that is not a hexadecimal digit.
int escapeValue(const std::string& digits) {
    std::size_t i = 0;
    while (i < digits.size() && (digits[i] == ' ' || (digits[i] >= '\t' && digits[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) {
        negative = digits[i] == '-';
        ++i;
    }
    // The prefix is skipped only when a digit follows it; otherwise its "0" is the number and
    // reading stops at the "x".
    if (i + 2 < digits.size() && digits[i] == '0' && (digits[i + 1] == 'x' || digits[i + 1] == 'X') &&
        hexDigitValue(digits[i + 2]) >= 0) {
        i += 2;
    }
    int value = 0;
    bool any = false;
    for (; i < digits.size() && hexDigitValue(digits[i]) >= 0; ++i) {
        // "4F" is read as 4 * 16 + 15 = 79. There is no overflow check, so the digits must be few;
        // the two that urlDecode passes at most give up to 255.
        value = value * 16 + hexDigitValue(digits[i]);
        any = true;
    }
    if (!any) {
        // Reached when no digit was read. urlDecode lets the exception through, so a "%" at the
        // end of the text or before two characters such as "zz" makes the whole decoding fail.
        throw std::invalid_argument("invalid stoi argument");
    }
    return negative ? -value : value;
}

} // namespace

std::string urlDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // At most two characters, fewer at the end of the text: a final "%4" is read as the byte
        // 4. For a "%" in last place the start equals the length, which substr answers with an
        // empty text.
        const std::string digits = text.substr(i + 1, 2);
        // The mask brings a negative value into the range of a byte: "%-1" gives 0xFF.
        out.push_back(static_cast<char>(static_cast<unsigned>(escapeValue(digits)) & 0xFF));
        // Skips all characters taken, even when the conversion stopped at the first: "%4G" gives
        // the byte 4 and the "G" is gone. The loop's own step accounts for the "%".
        i += digits.size();
    }
    return out;
}

std::string formatToString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return std::string();
    }
    va_list args;
    // va_start does not allow a reference as the last named parameter, so format has to stay a
    // plain pointer.
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs a copy made beforehand.
    va_copy(again, args);
    // With no buffer the call only reports the length, without the closing NUL; a negative value
    // means an error and leads to an empty result.
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (needed > 0) {
        // Sized for the text itself, so a result longer than the maximum is cut, never overrun.
        const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(needed), maxLength);
        // One byte more for the closing NUL. The number 12345 with a maximum of 3 needs 5 bytes,
        // is written into 6 and comes back as "123"; the maximum counts bytes.
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
        if (std::vsnprintf(buffer.data(), buffer.size(), format, again) >= 0) {
            out.assign(buffer.data(), length);
        }
    }
    va_end(again);
    return out;
}

} // namespace tarq::util
