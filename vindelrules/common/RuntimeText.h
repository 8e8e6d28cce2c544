#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The runtime's own free text functions. They work on byte strings (UTF-8 by
// convention), keep no state and never depend on the global
// locale.

std::string joinWithChar(const std::vector<std::string>& texte, char trenner);
std::string joinWithText(const std::vector<std::string>& texte, const std::string& trenner);

// Number of bytes equal to the character.
std::size_t countChar(const std::string& text, char zeichen);

bool startsWith(const std::string& text, const std::string& praefix);
bool endsWith(const std::string& text, const std::string& suffix);
// First / last byte is a space or a tab; false for the empty text.
bool startsWithBlank(const std::string& text);
bool endsWithBlank(const std::string& text);

// The text trimmed of spaces, then of tabs, then of line feeds, then of carriage
// returns (one character each) is empty. So " \t \t" is not blank.
bool isBlank(const std::string& text);
// The empty text or the text "null".
bool isNullOrEmpty(const std::string& text);

// Without the first and the last byte; empty for texts shorter than two bytes.
std::string stripOuter(const std::string& text);

// Every byte in the set becomes the replacement text.
std::string replaceChars(const std::string& text, const std::set<char>& zeichen, const std::string& ersatz);
std::string replaceChar(const std::string& text, char alt, char neu);
// Every non-overlapping occurrence, from left to right; an empty search text
// leaves the text unchanged.
std::string replaceAllCopy(const std::string& text, const std::string& suche, const std::string& ersatz);

// Appends the parts between separators: two separators in a row give an empty
// part, a trailing separator a last empty part, the empty text one empty part.
void splitByChar(const std::string& text, char trenner, std::vector<std::string>& teile);

// zeichen: the set of characters to remove, given as a text.
std::string trim(const std::string& text, const std::string& zeichen);
std::string trimLeft(const std::string& text, const std::string& zeichen);
// A text made only of those characters is returned unchanged (trim empties it
// through trimLeft).
std::string trimRight(const std::string& text, const std::string& zeichen);

// The decimal number at the start of the text as the C conversion reads it:
// leading white space skipped, an optional sign, digits up to the first
// non-digit; 0 without digits. Out-of-range values saturate at the limits of
// the runtime's 32-bit long.
std::int32_t toLong(const std::string& text);

// Byte by byte after upper-casing the ASCII letters (never by the global locale: under a
// single-byte locale that would turn UTF-8 bytes into other bytes), the bytes compared as signed
// char (so bytes from 0x80 sort before ASCII); on a common prefix the shorter text is smaller.
// -1, 0 or 1.
int compareIgnoringCase(const std::string& a, const std::string& b);

// The part after the last "/" (the whole text when it has none).
std::string lastPathSegment(const std::string& text);

} // namespace vindelrules_39_0
