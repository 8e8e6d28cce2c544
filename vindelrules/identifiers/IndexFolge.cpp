/*
 * The parts of the index sequence that are not inline in the class: copy assignment, checked
 * access, growth from the object's own room to the heap, and ordering.
 */
#include "vindelrules/identifiers/IndexFolge.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {

IndexFolge& IndexFolge::operator=(const IndexFolge& andere) {
    if (this != &andere) {
        // Room that is large enough is reused, so assigning a short sequence never gives a heap
        // block back.
        reserve(andere.groesse_);
        std::copy(andere.begin(), andere.end(), data());
        groesse_ = andere.groesse_;
    }
    return *this;
}

int& IndexFolge::at(std::size_t i) {
    if (i >= groesse_)
        throw std::out_of_range("IndexFolge::at: position " + std::to_string(i) + " >= size " +
                                std::to_string(groesse_));
    return data()[i];
}

void IndexFolge::wachse(std::size_t mindestens) {
    if (mindestens > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("IndexFolge: too many indices");
    // Doubling keeps repeated push_back cheap: the fifth value needs 5, twice the inline 4 is 8,
    // so 8 is taken.
    const std::size_t neu = std::max<std::size_t>(mindestens, 2 * std::size_t{kapazitaet_});
    const std::size_t kapazitaet = std::min<std::size_t>(neu, std::numeric_limits<std::uint32_t>::max());
    int* raum = new int[kapazitaet];
    // The values must be copied out first, as the heap pointer shares its bytes with the inline
    // values. kapazitaet_ changes last because istInline() reads it.
    std::copy(begin(), end(), raum);
    if (!istInline())
        delete[] speicher_.heap_;
    speicher_.heap_ = raum;
    kapazitaet_ = static_cast<std::uint32_t>(kapazitaet);
}

std::strong_ordering operator<=>(const IndexFolge& a, const IndexFolge& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace vindelrules_39_0
