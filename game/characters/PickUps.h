#pragma once
#include "characters/IsPlayerTrigger.h"

// A pick-up volume; picking up has no effect in this game yet.
class PickUps : public IsPlayerTrigger {
public:
    void OnPlayerEnter(Player*) override {}
    void OnPlayerExit(Player*) override {}
};
