// Feeds arbitrary bytes to the player-record reader: it must return a record or nothing, never
// crash, and whatever it returns must serialise and read back to itself.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::ReadSaveInput(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
