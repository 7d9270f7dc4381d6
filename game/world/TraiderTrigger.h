#pragma once
#include "characters/IsPlayerTrigger.h"

// The trader stand's volume: the grade screen is shown while the player stands in it.
class TraiderTrigger : public IsPlayerTrigger {
public:
    void OnPlayerEnter(::Player* player) override;
    void OnPlayerExit(::Player* player) override;
};
