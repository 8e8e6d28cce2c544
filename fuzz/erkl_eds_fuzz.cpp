// Reads an arbitrary document as an EDS declaration.
#include "ErklFuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return erkl_fuzz::lies(bytes, size, false);
}
