// Feeds arbitrary bytes to the player-record reader: it must return a record or nothing, never
// crash, and whatever it returns must serialise and read back to itself.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> warnings;
    const auto record = UserData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), warnings);
    if (!record) return 0;
    const std::string text = record->ToJson();
    const auto again = UserData::FromJson(text, warnings);
    if (!again || again->ToJson() != text) __builtin_trap();
    return 0;
}
