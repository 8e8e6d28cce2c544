#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The elements [von, bis) of the source, padded with zeros up to bis - von
// elements. von equal to the size or to bis gives an empty result; von beyond
// the size or bis below von throws invalid_argument.
template <typename T>
void subVector(const std::vector<T>& quelle, int von, int bis, std::vector<T>& ergebnis) {
    const std::size_t groesse = quelle.size();
    if (von < 0 || static_cast<std::size_t>(von) > groesse || bis < von)
        throw std::invalid_argument("Value for params i_from (" + std::to_string(von) + "), i_to (" +
                                    std::to_string(bis) + ") and the size of input vector i_source (" +
                                    std::to_string(groesse) + ") are incompatible.");
    ergebnis.clear();
    if (static_cast<std::size_t>(von) == groesse || von == bis)
        return;
    const std::size_t ende = std::min(static_cast<std::size_t>(bis), groesse);
    ergebnis.assign(quelle.begin() + von, quelle.begin() + static_cast<std::ptrdiff_t>(ende));
    ergebnis.resize(static_cast<std::size_t>(bis - von), T(0));
}

// The elements [a, min(b, size)) of a std::vector or an IndexFolge; empty when a is
// not below that bound. Never throws.
template <typename Folge>
std::vector<typename Folge::value_type> subVectorOderLeer(const Folge& quelle, int a, int b) {
    using T = typename Folge::value_type;
    if (a < 0 || b <= a)
        return {};
    const std::size_t ende = std::min(static_cast<std::size_t>(b), quelle.size());
    if (static_cast<std::size_t>(a) >= ende)
        return {};
    return std::vector<T>(quelle.begin() + a, quelle.begin() + static_cast<std::ptrdiff_t>(ende));
}

} // namespace vindelrules_39_0
