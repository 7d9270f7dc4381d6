#pragma once

// Stat boosts of the running level, from the in-level upgrade cards; all zero at each level
// start. The same shape holds the boost one pick of each card adds.
struct OnLevelGrades {
    float PlayerAttack = 0;
    float ZombieAttack = 0;
    float PlayerHealth = 0;
    float ZombieHealth = 0;
    float PlayerSpeed = 0;
    float ZombieSpeed = 0;
    int MaxZombieCount = 0;
    float BigZombieChanse = 0;
};
