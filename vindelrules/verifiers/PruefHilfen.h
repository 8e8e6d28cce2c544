#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Small helpers shared by the verifiers and the country checks of VAT
// identification numbers. Positions are counted from 1, as in the published
// descriptions of the check-digit procedures; every helper answers false or a
// neutral value for text that does not fit instead of raising.
namespace vindelrules_39_0::pruefhilfe {

inline bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}
inline bool istGrossbuchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}

// Whether positions von..bis exist and are all decimal digits.
bool alleZiffern(const std::string& text, int von, int bis);
inline bool alleZiffern(const std::string& text) {
    return !text.empty() && alleZiffern(text, 1, static_cast<int>(text.size()));
}

// Value of the digit at a position; the caller has made sure it is a digit.
inline int ziffer(const std::string& text, int pos) {
    return text[static_cast<std::size_t>(pos - 1)] - '0';
}

// Positions von..bis read as one whole decimal number with an optional leading
// sign; false when the stretch does not exist, is not such a number or does not
// fit the width.
bool zahl(const std::string& text, int von, int bis, int32_t& wert);
bool zahl(const std::string& text, int von, int bis, int64_t& wert);

// Digit sum of twice a digit: 0..9 give 0,2,4,6,8,1,3,5,7,9.
inline int verdoppelt(int x) {
    return (2 * x) % 10 + x / 5;
}

// ISO 7064 MOD 11,10 check digit of a text of digits.
int mod11_10(const std::string& ziffern);

// Weighted sum of the digits starting at position 1; the caller has made sure
// that there are enough digits.
template <std::size_t N>
int gewichteteSumme(const std::string& text, const int (&gewichte)[N], int start = 1) {
    int summe = 0;
    for (std::size_t i = 0; i < N; ++i) {
        summe += gewichte[i] * ziffer(text, start + static_cast<int>(i));
    }
    return summe;
}

// Whether the text is a valid calendar date in a form such as "yyMMdd" or
// "ddMMyy"; a two-digit year lies in the century that puts it not after the
// current year of the runtime clock.
bool istGueltigesDatum(const std::string& text, const std::string& format);

} // namespace vindelrules_39_0::pruefhilfe
