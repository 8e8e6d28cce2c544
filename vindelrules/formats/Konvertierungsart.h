#pragma once

#include <string>
#include <utility>

namespace vindelrules_39_0 {

// The kinds of conversion of a value carried from one field into another (int values; the
// numbers are stored and compared).
namespace Konvertierungsart {
#define KONVERTIERUNGSART(name, wert) inline constexpr int name = wert;
#include "vindelrules/formats/Konvertierungsarten.def"
#undef KONVERTIERUNGSART
} // namespace Konvertierungsart

// The kind a metadata text names, compared without regard to case (global locale); the empty
// text gives NONE. Any other text throws std::runtime_error "Die Konvertierungsart '<text>' wird
// nicht unterstuetzt.".
int parseKonvertierungsart(const std::string& text);

// The name of a kind ("RUNDEN" ... "NONE"); any other number throws std::runtime_error
// "Unbekannte KovnertierungsArt.".
std::string konvertierungsartName(int art);

// A conversion request.
struct KonvertierungsInformation {
    explicit KonvertierungsInformation(int art, std::string konstante = std::string(),
                                       bool negativAlsNull = false)
        : konvertierungsart(art), text(std::move(konstante)), flag(negativAlsNull) {}

    int konvertierungsart;
    // The constant of KONSTANTE_ZUORDNUNG.
    std::string text;
    // A number result that would be negative becomes zero.
    bool flag;
};

} // namespace vindelrules_39_0
