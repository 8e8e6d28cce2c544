/*
 * Compares periods by their end points, once the constructor has refused special values, so that
 * the comparisons meet real instants only.
 */
#include "vindelrules/values/DatumBereich.h"

#include <stdexcept>

namespace vindelrules_39_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& beginn, const boost::posix_time::ptime& ende,
                           const ValidationLogger* logger)
    : beginn_(beginn), ende_(ende), logger_(logger) {
    if (beginn_.is_special() || ende_.is_special())
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
}

bool DatumBereich::istGueltig() const {
    return beginn_ <= ende_;
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    // Touching ends count: 1 to 5 and 5 to 9 overlap, as 5 >= 5 and 9 >= 1. A reversed range
    // overlaps nothing, not even itself.
    return istGueltig() && anderer.istGueltig() && ende_ >= anderer.beginn_ && anderer.ende_ >= beginn_;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& liste) const {
    for (const DatumBereich& bereich : liste) {
        if (ueberschneidet(bereich))
            return true;
    }
    return false;
}

} // namespace vindelrules_39_0
