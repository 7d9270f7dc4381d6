#pragma once
#include <string_view>

// The sound effects the pool knows, by name in the sound catalogue.
enum class SFXType {
    Spawn_1,
    Spawn_2,
    Spawn_3,
    Hit,
    Shot,
    Death,
    Rise,
    Coin,
    Upgrade,
    CardPick,
    Win,
    Lose,
    Click,
    WallBreak,
    CardsOpen,
    Climb,
    PipeEnter,
    Purchase,
    Refused,
    Count
};

const char* SFXTypeName(SFXType type);
// False when name names no type (exact, case-sensitive).
bool ParseSFXType(const std::string_view name, SFXType& out);
