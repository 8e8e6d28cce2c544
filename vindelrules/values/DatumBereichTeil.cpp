/*
 * Defines the two selectors and maps index 0 to the first month's text and the other index to the
 * last month's.
 */
#include "vindelrules/values/DatumBereichTeil.h"

namespace vindelrules_39_0 {

const DatumBereichTeil DatumBereichTeil::BEGINN(true);
const DatumBereichTeil DatumBereichTeil::ENDE(false);

const std::string& DatumBereichTeil::getMonatsText() const {
    static const std::string januar = "01";
    static const std::string dezember = "12";
    return index_ == 0 ? januar : dezember;
}

} // namespace vindelrules_39_0
