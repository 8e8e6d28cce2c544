#pragma once

#include "vindelrules/meta/MetaTabellen.h"

namespace tarq_50_2020 {

// The module's generated tables in the runtime's record layout, in the argument order of the
// MetaDatenartVZApp constructor. All are constant data; each table ends with its terminating
// record (a null path), each list of tables with a null pointer.
const vindelrules_39_0::MetaDatenartVZAppDaten& deskriptorDaten();
const vindelrules_39_0::MetaFeldDaten* const* feldTabellen();
const vindelrules_39_0::MetaRegelDaten* const* regelTabellen();
const vindelrules_39_0::MetaContainerDaten* containerTabelle();

} // namespace tarq_50_2020
