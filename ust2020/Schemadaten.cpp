/*
 * Inflates a schema in one call into a buffer of the announced size and accepts the result only if
 * it fills that buffer exactly.
 */
#include "ust2020/Schemadaten.h"

#include <zlib.h>

namespace tarq::ust2020 {

namespace {

// The schemas are some kilobytes; a size beyond this is not a schema the module can carry.
constexpr int GROESSTE_GROESSE = 64 * 1024 * 1024;

} // namespace

std::string entpackeSchema(const unsigned char* daten, int groesse, int komprimiertGroesse) {
    // Tested before the allocation and the casts to unsigned types, where a negative size would
    // turn into a huge one.
    if (daten == nullptr || komprimiertGroesse <= 0 || groesse <= 0 || groesse > GROESSTE_GROESSE) {
        throw std::runtime_error("the module gives no usable data (size " + std::to_string(groesse) +
                                 ", compressed " + std::to_string(komprimiertGroesse) + ")");
    }
    std::string text(static_cast<std::size_t>(groesse), '\0');
    // Holds the buffer's capacity going in and the number of bytes written coming out.
    uLongf laenge = static_cast<uLongf>(groesse);
    const int ergebnis = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, daten,
                                      static_cast<uLong>(komprimiertGroesse));
    if (ergebnis == Z_BUF_ERROR) {
        throw std::runtime_error("the data inflate to more than the given " + std::to_string(groesse) +
                                 " bytes");
    }
    if (ergebnis != Z_OK) {
        throw std::runtime_error(std::string("the data do not inflate: ") + ::zError(ergebnis));
    }
    // A shorter stream still returns Z_OK: with groesse 1000 and 900 bytes inflated, the text
    // would end in 100 null bytes.
    if (laenge != static_cast<uLongf>(groesse)) {
        throw std::runtime_error("the data inflate to " + std::to_string(laenge) +
                                 " bytes, not to the given " + std::to_string(groesse));
    }
    return text;
}

} // namespace tarq::ust2020
