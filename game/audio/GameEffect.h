#pragma once
#include <array>
#include <string_view>

// The visual effects the game plays; each is the entry of the effect catalogue at its index.
enum class GameEffect { HitSpark, DeathPuff, RiseDust, CoinBurst, WallDust, Confetti };

inline constexpr std::array<std::string_view, 6> kGameEffectNames{"HitSpark",  "DeathPuff", "RiseDust",
                                                                  "CoinBurst", "WallDust",  "Confetti"};
