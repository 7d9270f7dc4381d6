#pragma once
#include "characters/IsPlayerTrigger.h"

class Enemy;

// An enemy's sight: the player entering it becomes the target, leaving it clears the target.
class EnemyTrigger : public IsPlayerTrigger {
public:
    void OnPlayerEnter(Player* player) override;
    void OnPlayerExit(Player* player) override;

protected:
    ::Enemy* Owner() const;
};
