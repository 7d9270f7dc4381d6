// Feeds arbitrary bytes to the replay reader as a recording: it must refuse it naming a line, or
// return frames that write and read back to themselves.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::ReadReplayInput(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
