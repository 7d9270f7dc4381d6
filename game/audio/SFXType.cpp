/*
 * Converts sound types to their catalogue names and back through one table indexed by the enum
 * value.
 */
#include "audio/SFXType.h"

#include <array>
#include <string_view>

#include "engine/assets/Reflect.h"

namespace {
// Must keep the order of SFXType, since a name's position is its value: "Hit" at index 3 is
// SFXType::Hit.
constexpr std::array<const char*, size_t(SFXType::Count)> kNames = {
    "Spawn_1", "Spawn_2", "Spawn_3", "Hit",       "Shot",      "Death", "Rise",      "Coin",     "Upgrade", "CardPick",
    "Win",     "Lose",    "Click",   "WallBreak", "CardsOpen", "Climb", "PipeEnter", "Purchase", "Refused"};
}

// Count and anything beyond it give an empty string.
const char* SFXTypeName(SFXType type) { return size_t(type) < kNames.size() ? kNames[size_t(type)] : ""; }

// Leaves out untouched when nothing matches.
bool ParseSFXType(std::string_view name, SFXType& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) {
            out = SFXType(i);
            return true;
        }
    return false;
}

ENGINE_ENUM(SFXType, "Spawn_1", "Spawn_2", "Spawn_3", "Hit", "Shot", "Death", "Rise", "Coin", "Upgrade", "CardPick",
            "Win", "Lose", "Click", "WallBreak", "CardsOpen", "Climb", "PipeEnter", "Purchase", "Refused");
