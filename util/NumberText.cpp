/*
 * Tests, normalises, pads, groups and reads number texts that use a decimal comma. Most steps rest
 * on trimming and on splitting a text into sign and magnitude, so blanks around the number or
 * behind its sign do not matter there. parseDecimal and parseInt64 first test the whole text, then
 * bring it into the form std::from_chars takes, and answer 0 when the test fails. The C-style
 * readers skip that test and stop at the first character that does not fit. No state is kept
 * between calls.
 */
#include "util/NumberText.h"

#include "util/StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace tarq::util {

namespace {

bool startsWithSign(const std::string& text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

std::string fillText(std::size_t count, CodePoint fill) {
    const std::string one = toUtf8(fill);
    std::string out;
    out.reserve(count * one.size());
    for (std::size_t i = 0; i < count; ++i) {
        out += one;
    }
    return out;
}

// "-" and digits, saturated at the limits of T like the C library's conversions.
template <typename T> T saturatingInteger(const std::string& signAndDigits) {
    // Needs at least one digit and no "+", which from_chars does not take; both callers see to
    // that.
    T value = 0;
    const char* first = signAndDigits.data();
    const char* last = first + signAndDigits.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars leaves value untouched when the number does not fit, so the sign picks the limit:
    // for 32 bits "-3000000000" gives -2147483648 and "3000000000" gives 2147483647.
    if (ec == std::errc::result_out_of_range) {
        return signAndDigits.front() == '-' ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    (void)ptr;
    return ec == std::errc() ? value : T{0};
}

// Leading C white space, an optional sign, then the digits up to the first other character.
template <typename T> T cStyleInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    std::string number;
    // Only "-" is carried over. A second sign is not skipped, so "+-5" has no digits here and
    // gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            number.push_back('-');
        }
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    if (i == digitsStart) {
        return 0;
    }
    number.append(text, digitsStart, i - digitsStart);
    return saturatingInteger<T>(number);
}

} // namespace

// --- Tests ------------------------------------------------------------------------------------

bool allDigits(const std::string& text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool isInteger(const std::string& text) {
    const std::string rest = stripSign(text);
    // allDigits passes an empty text, so a blank text or a lone sign has to be refused here. Just
    // one sign is stripped: "--5" leaves "-5" and fails.
    return !rest.empty() && allDigits(rest);
}

bool isDecimal(const std::string& text) {
    // The comma may stand first or last, so ",5" and "5," pass, while "," fails for want of a
    // digit. Grouping points are refused: "1.234,50" is no decimal.
    const std::string rest = stripSign(text);
    bool digit = false;
    bool comma = false;
    for (const char c : rest) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool isAmount(const std::string& text) {
    if (!isDecimal(text)) {
        return false;
    }
    const std::string trimmed = trim(text, whitespaceChars);
    // Behind the single comma only digits can follow, so a comma third from the end means exactly
    // two decimals. ",50" passes as well.
    return trimmed.size() > 2 && trimmed[trimmed.size() - 3] == ',';
}

bool isTrueText(const std::string& text) {
    const std::string lower = toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || text == "1";
}

// --- Sign and zeros ---------------------------------------------------------------------------

std::string stripSign(const std::string& text) {
    std::string rest = trim(text, whitespaceChars);
    if (startsWithSign(rest)) {
        // Trimmed again because blanks may follow the sign: "- 5" becomes "5".
        rest = trim(rest.substr(1), whitespaceChars);
    }
    return rest;
}

std::string magnitudeText(const std::string& text) {
    std::string rest = stripSign(trim(text, whitespaceChars));
    // The result is never empty, which lets removeLeadingZeros look at its first character
    // unchecked.
    return rest.empty() ? "0" : rest;
}

std::string signAndMagnitude(const std::string& text) {
    const std::string trimmed = trim(text, whitespaceChars);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    return (negative ? "-" : "") + magnitudeText(trimmed);
}

std::string normaliseNumberText(const std::string& text) {
    std::string rest = trim(text, whitespaceChars);
    if (rest.empty()) {
        return rest;
    }
    const bool negative = rest.front() == '-';
    if (startsWithSign(rest)) {
        rest = trim(rest.substr(1), whitespaceChars);
    }
    // Anything but a digit in front gets a "0", not just a comma. "--5" becomes "-0-5", which a
    // reader that demands the whole text still refuses.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
        rest.insert(0, 1, '0');
    }
    return (negative ? "-" : "") + rest;
}

std::string removeLeadingZeros(const std::string& text) {
    const std::string trimmed = trim(text, whitespaceChars);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    std::string rest = magnitudeText(trimmed);
    if (rest.front() == '0') {
        // A text of zeros only gives npos and is erased completely; the "0" is then put back. The
        // same happens before a comma: "000,5" shrinks to ",5" and ends as "0,5".
        rest.erase(0, rest.find_first_not_of('0'));
        if (rest.empty() || rest.front() == ',') {
            rest.insert(0, 1, '0');
        }
    }
    return (negative ? "-" : "") + rest;
}

// --- Widths and grouping ----------------------------------------------------------------------

std::string padLeft(const std::string& text, std::size_t width, CodePoint fill) {
    const std::size_t length = utf8Length(text);
    // The difference is unsigned and would wrap round if length were larger than width.
    return length >= width ? text : fillText(width - length, fill) + text;
}

std::string padRight(const std::string& text, std::size_t width, CodePoint fill) {
    const std::size_t length = utf8Length(text);
    return length >= width ? text : text + fillText(width - length, fill);
}

std::string zeroPad(const std::string& text, std::size_t width) {
    return padLeft(magnitudeText(text), width, '0');
}

std::string zeroPadSigned(const std::string& text, std::size_t width) {
    const std::string trimmed = trim(text, whitespaceChars);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    // zeroPad drops the sign, so width counts the magnitude alone and a negative result can be one
    // character longer.
    return (negative ? "-" : "") + zeroPad(text, width);
}

std::string insertThousandsSeparators(const std::string& text) {
    if (text.empty()) {
        throw std::out_of_range("invalid string position");
    }
    std::string sign;
    std::string rest = text;
    // The sign is set aside so that it does not count as a digit; otherwise "-123456" would become
    // "-.123.456".
    if (startsWithSign(rest)) {
        sign = rest.substr(0, 1);
        rest.erase(0, 1);
    }
    if (rest.size() < 3) {
        return sign + rest;
    }
    // Grouped from the right: reversed, the decimals up to the (last) comma are kept, then a point
    // goes before every third further character.
    const std::string reversed = reverseUtf8(rest);
    const std::size_t comma = reversed.find(',');
    // "1234567,89" reversed is "98,7654321": the comma is at 2, the integer part starts at 3 and
    // "98," is copied unchanged.
    const std::size_t integerStart = comma == std::string::npos ? 0 : comma + 1;
    std::string grouped = reversed.substr(0, integerStart);
    std::size_t copied = 0;
    TextPos pos = static_cast<TextPos>(integerStart);
    while (pos < reversed.size()) {
        const TextPos begin = pos;
        nextChar(pos, reversed);
        // The point waits for a further character, so a full group at the front gets none:
        // "123456" gives "123.456".
        if (copied > 0 && copied % 3 == 0) {
            grouped.push_back('.');
        }
        grouped.append(reversed, begin, pos - begin);
        ++copied;
    }
    return sign + reverseUtf8(grouped);
}

std::string formatDecimalComma(double value, int precision) {
    if (precision < 0) {
        precision = 6; // as the C library treats a negative precision
    }
    // Beyond this many decimals every digit of a double is 0; they are appended without formatting.
    constexpr int maxSignificantDecimals = 1100;
    const int formatted = std::min(precision, maxSignificantDecimals);
    // The largest double has 309 digits before the decimal mark; the extra 400 characters hold
    // them, the sign and the mark.
    std::string out(static_cast<std::size_t>(formatted) + 400, '\0');
    const auto [ptr, ec] =
        std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed, formatted);
    if (ec != std::errc()) {
        return std::string();
    }
    out.resize(static_cast<std::size_t>(ptr - out.data()));
    // A precision of 1200 formats 1100 decimals and appends 100 zeros here. Infinities and NaN are
    // written as words and must not get any.
    if (precision > formatted && std::isfinite(value)) {
        out.append(static_cast<std::size_t>(precision - formatted), '0');
    }
    for (char& c : out) {
        if (c == '.') {
            c = ',';
        }
    }
    return out;
}

// --- Loose reading ----------------------------------------------------------------------------

double parseDecimal(const std::string& text) {
    // from_chars alone would accept "1e5" and stop quietly inside "12abc"; the test turns both
    // into 0.
    if (!isDecimal(text) && !isInteger(text)) {
        return 0.0;
    }
    // Read with "." whatever the global locale says; the result is the one a reading in the
    // locale's own decimal point would give, without the locale's grouping rules.
    const std::string number = replaceAll(normaliseNumberText(text), ",", ".");
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0.0;
}

float parseFloatLoose(const std::string& text) {
    const double value = parseDecimal(text);
    // Compared before the cast, because converting a double outside the float range is undefined.
    // The lowest float is -max(); min() is the smallest positive normal value.
    if (value > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -std::numeric_limits<float>::max()) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

std::int64_t parseInt64(const std::string& text) {
    if (isInteger(text)) {
        return saturatingInteger<std::int64_t>(signAndMagnitude(text));
    }
    if (isDecimal(text)) {
        // Only texts with a comma arrive here. The decimals are cut, not rounded: "-12,9" gives
        // -12.
        return saturatingInteger<std::int64_t>(signAndMagnitude(substringBefore(text, ",")));
    }
    return 0;
}

int atoiText(const std::string& text) {
    return cStyleInteger<int>(text);
}

std::int32_t atolText(const std::string& text) {
    return cStyleInteger<std::int32_t>(text);
}

std::string decimalPointText() {
    // A default-built std::locale copies the global locale of this moment, so the answer can
    // change between calls.
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

std::int64_t digitSum(const std::string& text) {
    std::int64_t sum = 0;
    TextPos pos = 0;
    while (pos < text.size()) {
        const CodePoint cp = nextChar(pos, text);
        // Signs and marks are passed over: "-12,5" gives 1 + 2 + 5 = 8.
        if (isDigit(cp)) {
            sum += cp - '0';
        }
    }
    return sum;
}

} // namespace tarq::util
