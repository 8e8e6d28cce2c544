#pragma once

#include "util/Utf8.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// Everyday text functions on UTF-8 texts: trimming, searching, pieces and tokens, replacing,
// joining, character filters, URL escaping and bounded formatting. A "set" is a text whose
// characters (not bytes) are the members. Positions are byte offsets of the start of a character;
// npos means none. Functions that decode a text and write it again turn an undecodable byte into
// the three bytes EF BF BF.

namespace tarq::util {

// Space, TAB, CR, LF: the set that number texts and most callers trim with. A constant array so
// that it is usable during static initialisation of other translation units.
inline constexpr char whitespaceChars[] = " \t\r\n";

// --- Trimming ---------------------------------------------------------------------------------

// Leading bytes of the set are cut byte by byte, trailing characters character by character.
std::string trim(const std::string& text, const std::string& set = whitespaceChars);
std::string trimLeft(const std::string& text, const std::string& set = whitespaceChars);
std::string trimRight(const std::string& text, const std::string& set = whitespaceChars);
std::string& trimInPlace(std::string& text, const std::string& set = whitespaceChars);
std::string& trimLeftInPlace(std::string& text, const std::string& set = whitespaceChars);
std::string& trimRightInPlace(std::string& text, const std::string& set = whitespaceChars);

// --- Searching --------------------------------------------------------------------------------

TextPos findFirstOf(const std::string& text, const std::string& set, TextPos start = 0);
TextPos findFirstNotOf(const std::string& text, const std::string& set, TextPos start = 0);
TextPos findLastOf(const std::string& text, const std::string& set, TextPos start = 0);
TextPos findLastNotOf(const std::string& text, const std::string& set, TextPos start = 0);

// Byte position of the needle within the first count characters, or npos.
TextPos findInLeft(const std::string& text, const std::string& needle, std::size_t count);
// Byte position of the needle's last occurrence, or npos.
TextPos rfindText(const std::string& text, const std::string& needle);

bool contains(const std::string& text, const std::string& needle);
bool startsWith(const std::string& text, const std::string& part);
bool endsWith(const std::string& text, const std::string& part);
// True when the last of the non-overlapping occurrences of the needle, counted from the left,
// ends at the end of the text ("aaa" does not end with an occurrence of "aa").
bool endsWithOccurrence(const std::string& text, const std::string& needle);

// --- Pieces and tokens ------------------------------------------------------------------------

std::string leftChars(const std::string& text, std::size_t count);
std::string rightChars(const std::string& text, std::size_t count);
std::string dropLeft(const std::string& text, std::size_t count);
std::string dropRight(const std::string& text, std::size_t count);

std::string substringBefore(const std::string& text, const std::string& separator);
std::string fromFirst(const std::string& text, const std::string& separator);
std::string beforeLast(const std::string& text, const std::string& separator);
std::string afterLast(const std::string& text, const std::string& separator);

// Splits at the first occurrence of the separator; without one, before is the whole text and
// after is empty. Returns whether the separator occurred.
bool splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after);

// Token in front of the separator; the text loses the token and the whole separator (without a
// separator, or with an empty one, the token is the whole text and the text becomes empty).
std::string nextToken(std::string& text, const std::string& separator);
// Token behind the last separator character; the text keeps what stands before that character.
std::string lastToken(std::string& text, const std::string& separators);
// First (last) count characters; the text keeps the rest.
std::string takeLeft(std::string& text, std::size_t count);
std::string takeRight(std::string& text, std::size_t count);

// Pieces between any of the separator characters, empty pieces kept.
std::vector<std::string> split(const std::string& text, const std::string& separators);

// --- Changing and joining ---------------------------------------------------------------------

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// Removes occurrences until none is left, so removals may join new ones ("aabb" - "ab" = "").
std::string removeAll(const std::string& text, const std::string& word);
std::string removeChar(const std::string& text, CodePoint cp);
std::string removeChars(const std::string& text, const std::string& set);
void removeCharsInPlace(std::string& text, const std::string& set);

std::string ensurePrefix(const std::string& text, const std::string& part);
std::string ensureSuffix(const std::string& text, const std::string& part);

// "a, b oder c"; "{ leer! }" for an empty list.
std::string joinWithOder(const std::vector<std::string>& items);
// Each element followed by the separator.
std::string joinSet(const std::set<std::string>& items, const std::string& separator);

// Negative, 0 or positive like a comparison of toLower(a) and toLower(b).
int compareIgnoreCase(const std::string& a, const std::string& b);
// Number of bytes equal to the first byte of ch.
std::size_t countChar(const std::string& text, const char* ch);

std::string keepDigits(const std::string& text);
std::string keepAsciiAlnum(const std::string& text);
std::string keepAsciiAlnumUmlauts(const std::string& text);

std::string urlEncode(const std::string& text);
// Throws std::invalid_argument or std::out_of_range for a "%" without a usable number behind it.
std::string urlDecode(const std::string& text);

// printf-style formatting; the result is cut to at most maxLength bytes. A null format or a
// formatting failure gives an empty text.
std::string formatToString(std::size_t maxLength, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

} // namespace tarq::util
