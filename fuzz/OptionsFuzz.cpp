// Feeds arbitrary bytes to the command-line parser as arguments split at NUL bytes: it must
// return options within their limits or a message.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::ParseOptionsInput(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
