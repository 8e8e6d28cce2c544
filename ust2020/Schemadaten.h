#pragma once

#include <stdexcept>
#include <string>

namespace tarq::ust2020 {

// The document of a zlib stream (RFC 1950) that must inflate to exactly groesse bytes.
// std::runtime_error when the sizes are not usable, the stream is damaged or it inflates to
// another size: an inflation that fails never passes as an empty or shortened schema.
std::string entpackeSchema(const unsigned char* daten, int groesse, int komprimiertGroesse);

} // namespace tarq::ust2020
