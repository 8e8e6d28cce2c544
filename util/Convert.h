#pragma once

#include <cstdint>
#include <string>

// Numbers and truth values to text and back. Writing always uses the classic locale; floating
// point numbers are written with a decimal comma and read with a comma or a point. Each reading
// function comes as a strict form that throws boost::bad_lexical_cast and a form that returns the
// caller's default instead.
//
// The "long" of these conversions is 32 bits wide (std::int32_t / std::uint32_t), whatever the
// platform's long is.

namespace tarq::util {

// --- Writing ----------------------------------------------------------------------------------

std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
// "true" or "false".
std::string toString(bool value);
// At most 4 significant digits, "," as decimal mark: 1.5f -> "1,5", 1234567.f -> "1,235e+06".
std::string toString(float value);
// At most 13 significant digits, "," as decimal mark.
std::string toString(double value);
// The pointer in hexadecimal.
std::string toString(const void* value);
// A C string would silently pick the pointer overload.
std::string toString(const char* value) = delete;

// Zero-filled hexadecimal digits, as many as the type has: 2, 4, 8 or 16; unsigned long counts
// as 32 bits wide (8 digits) unless the value needs more.
std::string toHexString(std::uint8_t value, bool upperCase = true);
std::string toHexString(std::uint16_t value, bool upperCase = true);
std::string toHexString(std::uint32_t value, bool upperCase = true);
std::string toHexString(unsigned long value, bool upperCase = true);
std::string toHexString(unsigned long long value, bool upperCase = true);

// --- Reading ----------------------------------------------------------------------------------
// Integers: one optional "+" or "-", then decimal digits only, within the type's range.

int toInt(const std::string& text);
int toInt(const std::string& text, int defaultValue);
std::int32_t toLong(const std::string& text);
std::int32_t toLong(const std::string& text, std::int32_t defaultValue);
std::int64_t toInt64(const std::string& text);
std::int64_t toInt64(const std::string& text, std::int64_t defaultValue);
// A negative text fails instead of wrapping round.
unsigned int toUInt(const std::string& text);
unsigned int toUInt(const std::string& text, unsigned int defaultValue);
std::uint32_t toULong(const std::string& text);
std::uint32_t toULong(const std::string& text, std::uint32_t defaultValue);

// Trimmed, a "+" dropped, "0" put before a missing integer part, then the whole text must be a
// number with "," or "." as decimal mark: " -,5 " -> -0.5, "1,5" -> 1.5, "" fails.
float toFloat(const std::string& text);
float toFloat(const std::string& text, float defaultValue);
double toDouble(const std::string& text);
double toDouble(const std::string& text, double defaultValue);

// "true", "yes", "ja", "ok", "1" or "false", "no", "nein", "0", in any case, not trimmed.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);

} // namespace tarq::util
