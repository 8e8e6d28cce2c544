#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

// The metadata of a container (a form or a group inside it). It adds no
// operation to the keyed access; getName answers the "Name" property.
class IMetaContainer : public IMetaEntity {};

} // namespace vindelrules_39_0
