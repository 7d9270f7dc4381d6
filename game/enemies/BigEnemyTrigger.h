#pragma once
#include "enemies/EnemyTrigger.h"

// The big enemy's sight: notices the player and zombies while they stay inside, on every
// physics step, rather than on entering; entering and leaving change nothing.
class BigEnemyTrigger : public EnemyTrigger {
public:
    void OnCharacterEnter(::Character*) override {}
    void OnCharacterExit(::Character*) override {}
    void OnTriggerStay(engine::Collider& other) override;
};
