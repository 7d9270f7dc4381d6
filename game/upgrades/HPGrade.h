#pragma once
#include "upgrades/Grade.h"

// The health track: a purchase also raises every living zombie's health at once and counts
// towards the level's player-health bonus; the player's own maximum follows at the next level.
class HPGrade : public Grade {
public:
    using Grade::Grade;
    void Upgrade() override;
};
