#pragma once
#include "characters/IsCharacterTrigger.h"

class BreakingWall;

// The wall's volume: a living zombie running into it is taken by the wall and dies.
class BreakingWallTrigger : public IsCharacterTrigger {
public:
    engine::Ref<BreakingWall> breakingWall;

    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character*) override {}
};
