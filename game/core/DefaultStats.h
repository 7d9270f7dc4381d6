#pragma once

// Base statistics of one kind of character; the character adds its in-level bonuses on top.
struct DefaultStats {
    float MaxHP = 1;
    float Damage = 1;
    float Speed = 6;
    float delayBetweenAttacks = 1;  // kept with the stats; nothing reads it
};
