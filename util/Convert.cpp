#include "util/Convert.h"

#include "util/NumberText.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

#include <boost/lexical_cast.hpp>

#include <charconv>
#include <ios>
#include <locale>
#include <sstream>
#include <string>
#include <typeinfo>

namespace tarq::util {

namespace {

// Every stream of these conversions is fixed to the classic locale, so that the global locale
// never changes what is written into documents and keys.
std::ostringstream classicStream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit);
    return out;
}

// Plain decimal digits with a leading '-' only: what a classic-locale stream writes for an
// integer, without building a stream and its locale for each number.
template <typename T> std::string integerText(T value) {
    char text[24]; // room for the digits and sign of any 64-bit integer
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename T> std::string floatingText(T value, int precision) {
    auto out = classicStream();
    out.precision(precision);
    out << value;
    return replaceAll(out.str(), ".", ",");
}

template <typename T> std::string hexText(T value, std::size_t digits, bool upperCase) {
    const char* alphabet = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out(digits, '0');
    for (std::size_t i = digits; i-- > 0; value >>= 4) {
        out[i] = alphabet[value & 0x0F];
    }
    return out;
}

template <typename T> [[noreturn]] void failReading() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

// Checked here so that the locale's digit grouping can never let "1.000" through as 1000.
bool isPlainIntegerText(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// False when the text is no integer within T.
template <typename T> bool parseInteger(const std::string& text, T& value) {
    if (!isPlainIntegerText(text)) {
        return false;
    }
    // A sign and digits only: from_chars reads them without a locale, and a value outside T is
    // refused as a lexical cast refuses it. It does not take a leading '+'.
    const char* const first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* const last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

template <typename T> T readInteger(const std::string& text) {
    T value{};
    if (!parseInteger(text, value)) {
        failReading<T>();
    }
    return value;
}

// The signed readings with a default answer without an exception: callers ask them on texts
// that are often empty.
template <typename T> T integerOr(const std::string& text, T defaultValue) {
    T value{};
    return parseInteger(text, value) ? value : defaultValue;
}

// An unsigned conversion would wrap a negative text round to a large value.
template <typename T> T readUnsigned(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text[first] == '-') {
        failReading<T>();
    }
    return readInteger<T>(text);
}

template <typename T> T readFloating(const std::string& text) {
    const std::string number = replaceAll(normaliseNumberText(text), ",", ".");
    if (number.empty()) {
        failReading<T>();
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || ptr != number.data() + number.size()) {
        failReading<T>();
    }
    return value;
}

template <typename T, typename F> T withDefault(F read, const std::string& text, T defaultValue) {
    try {
        return read(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

} // namespace

std::string toString(short value) {
    return integerText(value);
}
std::string toString(unsigned short value) {
    return integerText(value);
}
std::string toString(int value) {
    return integerText(value);
}
std::string toString(unsigned int value) {
    return integerText(value);
}
std::string toString(long value) {
    return integerText(value);
}
std::string toString(unsigned long value) {
    return integerText(value);
}
std::string toString(long long value) {
    return integerText(value);
}
std::string toString(unsigned long long value) {
    return integerText(value);
}

std::string toString(bool value) {
    auto out = classicStream();
    out << std::boolalpha << value;
    return out.str();
}

std::string toString(float value) {
    return floatingText(value, 4);
}

std::string toString(double value) {
    return floatingText(value, 13);
}

std::string toString(const void* value) {
    auto out = classicStream();
    out << std::hex << value;
    return out.str();
}

std::string toHexString(std::uint8_t value, bool upperCase) {
    return hexText(value, 2, upperCase);
}
std::string toHexString(std::uint16_t value, bool upperCase) {
    return hexText(value, 4, upperCase);
}
std::string toHexString(std::uint32_t value, bool upperCase) {
    return hexText(value, 8, upperCase);
}
std::string toHexString(unsigned long value, bool upperCase) {
    // Eight digits as for the 32-bit long these texts were made for; a value beyond 32 bits
    // (long is wider here) gets the further digits it needs instead of being cut.
    return hexText(value, value > 0xFFFFFFFFul ? 2 * sizeof value : 8, upperCase);
}
std::string toHexString(unsigned long long value, bool upperCase) {
    return hexText(value, 16, upperCase);
}

int toInt(const std::string& text) {
    return readInteger<int>(text);
}
int toInt(const std::string& text, int defaultValue) {
    return integerOr<int>(text, defaultValue);
}

std::int32_t toLong(const std::string& text) {
    return readInteger<std::int32_t>(text);
}
std::int32_t toLong(const std::string& text, std::int32_t defaultValue) {
    return integerOr<std::int32_t>(text, defaultValue);
}

std::int64_t toInt64(const std::string& text) {
    return readInteger<std::int64_t>(text);
}
std::int64_t toInt64(const std::string& text, std::int64_t defaultValue) {
    return integerOr<std::int64_t>(text, defaultValue);
}

unsigned int toUInt(const std::string& text) {
    return readUnsigned<unsigned int>(text);
}
unsigned int toUInt(const std::string& text, unsigned int defaultValue) {
    return withDefault<unsigned int>(readUnsigned<unsigned int>, text, defaultValue);
}

std::uint32_t toULong(const std::string& text) {
    return readUnsigned<std::uint32_t>(text);
}
std::uint32_t toULong(const std::string& text, std::uint32_t defaultValue) {
    return withDefault<std::uint32_t>(readUnsigned<std::uint32_t>, text, defaultValue);
}

float toFloat(const std::string& text) {
    return readFloating<float>(text);
}
float toFloat(const std::string& text, float defaultValue) {
    return withDefault<float>(readFloating<float>, text, defaultValue);
}

double toDouble(const std::string& text) {
    return readFloating<double>(text);
}
double toDouble(const std::string& text, double defaultValue) {
    return withDefault<double>(readFloating<double>, text, defaultValue);
}

bool toBool(const std::string& text) {
    const std::string lower = toLower(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") {
        return false;
    }
    failReading<bool>();
}
bool toBool(const std::string& text, bool defaultValue) {
    return withDefault<bool>(static_cast<bool (*)(const std::string&)>(toBool), text, defaultValue);
}

} // namespace tarq::util
