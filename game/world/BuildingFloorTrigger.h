#pragma once
#include "characters/IsPlayerTrigger.h"

class BuildingFloor;

// The building floor's entrance: the player walking in starts the take-over.
class BuildingFloorTrigger : public IsPlayerTrigger {
public:
    engine::Ref<BuildingFloor> buildingFloor;

    void OnPlayerEnter(::Player* player) override;
    void OnPlayerExit(::Player*) override {}
};
