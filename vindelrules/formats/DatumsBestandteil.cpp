/*
 * Defines the shared date parts; each marker has as many zeros as the part has digits.
 */
#include "vindelrules/formats/DatumsBestandteil.h"

namespace vindelrules_39_0 {

const DatumsBestandteil DatumsBestandteil::JAHR{'y', "0000"};
const DatumsBestandteil DatumsBestandteil::MONAT{'M', "00"};
const DatumsBestandteil DatumsBestandteil::TAG{'d', "00"};
const DatumsBestandteil DatumsBestandteil::STUNDE{'H', "00"};

} // namespace vindelrules_39_0
