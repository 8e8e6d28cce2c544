// The host of the readers' fuzz targets: Xerces-C, and of the host's factories only the progress
// object that checks its reports.
#include "ErklFuzzHost.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    return id == FACTORY_PROGRESS ? reinterpret_cast<FactoryFunc>(&erkl_fuzz::erzeugeLeseProgress) : nullptr;
}

} // namespace tarq::plugin2::iface

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}
