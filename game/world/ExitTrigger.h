#pragma once
#include "characters/IsPlayerTrigger.h"

// The level's exit: the player walking in wins the level.
class ExitTrigger : public IsPlayerTrigger {
public:
    void OnPlayerEnter(::Player* player) override;
    void OnPlayerExit(::Player*) override {}
};
