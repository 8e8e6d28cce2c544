/*
 * Turns a whole text into an int in one pass: an optional sign, then digits gathered as a 64-bit
 * magnitude, with every departure from that form ending in the same exception.
 */
#include "vindelrules/common/GanzzahlText.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstdint>
#include <limits>
#include <typeinfo>

namespace vindelrules_39_0 {

int leseGanzzahl(const std::string& text) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    const std::int64_t grenze = negativ ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : static_cast<std::int64_t>(std::numeric_limits<int>::max());
    std::int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
        betrag = betrag * 10 + (text[i] - '0');
        // Tested after each digit, so betrag is at most 2147483648 before the next multiplication
        // and cannot overflow 64 bits.
        if (betrag > grenze)
            throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    }
    return static_cast<int>(negativ ? -betrag : betrag);
}

} // namespace vindelrules_39_0
