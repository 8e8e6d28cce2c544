/*
 * Answers a property query by comparing the key with the table rows in turn and converting the
 * descriptor member of the first match. The converter named in the row fixes the type a caller
 * must cast to: std::string, char, bool or long.
 */
#include "tarq_50_2020/ModulEigenschaften.h"

#include "tarq_50_2020/ModulDeskriptor.h"

#include <stdexcept>

namespace tarq_50_2020 {

namespace {

boost::any alsText(const char* text) {
    return std::string(text);
}
// An empty text gives an empty any, "1" gives a std::string. The pointer is read at once, so it
// must not be null.
boost::any alsTextOderLeer(const char* text) {
    return *text == '\0' ? boost::any() : boost::any(std::string(text));
}
boost::any alsZeichen(char zeichen) {
    return zeichen;
}
boost::any alsWahrheit(int flag) {
    return flag != 0;
}
// -1 gives an empty any; 3 gives a long, so a cast to int fails.
boost::any alsAnzahlOderLeer(int anzahl) {
    return anzahl == -1 ? boost::any() : boost::any(static_cast<long>(anzahl));
}
// std::to_string does not depend on the global locale, so the year never gets digit grouping.
boost::any alsJahr(int jahr) {
    return std::to_string(jahr);
}

#define TEXT alsText
#define TEXT_ODER_LEER alsTextOderLeer
#define ZEICHEN alsZeichen
#define WAHRHEIT alsWahrheit
#define ANZAHL_ODER_LEER alsAnzahlOderLeer
#define JAHR alsJahr

} // namespace

boost::any modulEigenschaft(const std::string& schluessel) {
#define EIGENSCHAFT(name, art, member)                                                                       \
    if (schluessel == name)                                                                                  \
        return art(modulDeskriptor.member);
#include "tarq_50_2020/ModulEigenschaften.def"
#undef EIGENSCHAFT
#undef TEXT
#undef TEXT_ODER_LEER
#undef ZEICHEN
#undef WAHRHEIT
#undef ANZAHL_ODER_LEER
#undef JAHR
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

} // namespace tarq_50_2020
