/*
 * Passes the player's entry on to the linked building floor, which decides itself whether the
 * take-over starts.
 */
#include "world/BuildingFloorTrigger.h"

#include "engine/assets/Reflect.h"
#include "world/BuildingFloor.h"

ENGINE_COMPONENT(BuildingFloorTrigger, IsPlayerTrigger) {
    t.Field("buildingFloor", &BuildingFloorTrigger::buildingFloor);
}

void BuildingFloorTrigger::OnPlayerEnter(::Player*) {
    if (buildingFloor) buildingFloor->StartAnimation();
}
