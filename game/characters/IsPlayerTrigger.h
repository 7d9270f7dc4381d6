#pragma once
#include "characters/IsCharacterTrigger.h"

class Player;

// A character volume that passes on the player alone; other characters are ignored.
class IsPlayerTrigger : public IsCharacterTrigger {
public:
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character* character) override;
    virtual void OnPlayerEnter(Player* player) = 0;
    virtual void OnPlayerExit(Player* player) = 0;
};
