#pragma once

#include "util/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>

// German-style number texts: an optional sign, digits, a decimal comma and, for display, a point
// between groups of three digits ("-1.234.567,89"). Tests, sign and zero normalisation, padding,
// grouping and loose readers that answer 0 for anything that is not a number text. Unless noted
// the functions trim " \t\r\n" first.

namespace tarq::util {

// --- Tests ------------------------------------------------------------------------------------

// Every byte is a digit (an empty text passes; not trimmed).
bool allDigits(const std::string& text);
// Optional sign, then at least one digit and nothing else.
bool isInteger(const std::string& text);
// Optional sign, then digits with at most one ","; at least one digit.
bool isDecimal(const std::string& text);
// A decimal with "," as the third-last byte ("12,50").
bool isAmount(const std::string& text);
// "true", "yes", "ja", "ok" in any case, or exactly "1" (not trimmed).
bool isTrueText(const std::string& text);

// --- Sign and zeros ---------------------------------------------------------------------------

std::string stripSign(const std::string& text);
// stripSign of the trimmed text, "0" when that is empty.
std::string magnitudeText(const std::string& text);
// "-" for a negative text, followed by magnitudeText.
std::string signAndMagnitude(const std::string& text);
// " -,5 " -> "-0,5", "+7" -> "7", "-" -> "-0", "" -> "".
std::string normaliseNumberText(const std::string& text);
// "+0012,50" -> "12,50", "-000" -> "-0", "" -> "0".
std::string removeLeadingZeros(const std::string& text);

// --- Widths and grouping (not trimmed) --------------------------------------------------------

// Fill characters in front (behind) until the text has width characters; never cuts.
std::string padLeft(const std::string& text, std::size_t width, CodePoint fill);
std::string padRight(const std::string& text, std::size_t width, CodePoint fill);
// padLeft(magnitudeText(text), width, '0').
std::string zeroPad(const std::string& text, std::size_t width);
// As zeroPad, with a leading "-" kept: "-5", 3 -> "-005".
std::string zeroPadSigned(const std::string& text, std::size_t width);
// "1234567,89" -> "1.234.567,89"; throws std::out_of_range ("invalid string position") for an
// empty text.
std::string insertThousandsSeparators(const std::string& text);
// Fixed-point text with precision decimals and "," as the decimal mark, independent of the locale.
std::string formatDecimalComma(double value, int precision);

// --- Loose reading ----------------------------------------------------------------------------

// The number of a decimal or integer text, 0 for anything else.
double parseDecimal(const std::string& text);
// parseDecimal as float; values beyond the float range become infinities.
float parseFloatLoose(const std::string& text);
// Integer part of an integer or decimal text (decimals dropped), saturated at the 64-bit limits;
// 0 for anything else.
std::int64_t parseInt64(const std::string& text);
// Leading white space skipped, an optional sign and the digits up to the first other character;
// 0 without digits; saturated at the 32-bit limits.
int atoiText(const std::string& text);
std::int32_t atolText(const std::string& text);
// The decimal point of the global locale as a one-character text.
std::string decimalPointText();
// Sum of the values of all decimal digits of the text.
std::int64_t digitSum(const std::string& text);

} // namespace tarq::util
