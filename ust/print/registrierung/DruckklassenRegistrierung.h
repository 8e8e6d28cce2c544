#pragma once

#include <array>
#include <cstddef>

#include "hostprint/ObjectFactory.h"

namespace tarq::ust {

// One print class of the module: the name the print template uses and the maker of its allocator.
struct Druckklasse {
    const char* name;
    print2::ObjectAllocatorBase* (*allocator)();
};

inline constexpr std::size_t ANZAHL_DRUCKKLASSEN = 15;

// The module's print classes in the order of their registration.
const std::array<Druckklasse, ANZAHL_DRUCKKLASSEN>& getDruckklassen();

// Registers every print class of the module, in order, under its name; the factory owns the
// allocators. A print operation calls it once on the fresh factory of each print call.
void registriereDruckklassen(print2::ObjectFactory& factory);

} // namespace tarq::ust
