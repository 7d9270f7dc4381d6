// Feeds arbitrary bytes to the asset loader as one asset file among the shipped ones: templates,
// levels, configuration containers and UI alike (scripts/fuzz seeds one run with each kind).
// Errors are fine; crashes, hangs, sanitizer reports and failures without a message are not.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::PrepareAssetInputs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::LoadAssetInput(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
