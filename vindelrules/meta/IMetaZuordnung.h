#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

// One suggestion of a field mapping: source occurrences and the values
// suggested for target occurrences, answered by key (see MetaZuordnung).
class IMetaZuordnung : public IMetaEntity {};

} // namespace vindelrules_39_0
