#pragma once

#include "hostprint/ObjectFactory.h"

namespace tarq::ust {

// A new allocator of the processing-note page element (XMLHaruDruckUStBearbeitungshinweis),
// owned by the caller. Defined by the component of the element itself, so that the registration
// needs no more of the element than this.
print2::ObjectAllocatorBase* createBearbeitungshinweisAllocator();

} // namespace tarq::ust
