#include "world/BuildingFloorZombie.h"

#include "engine/assets/Reflect.h"
#include "horde/ZombieBones.h"

ENGINE_COMPONENT(BuildingFloorZombie, engine::Component) {}

// The figure is hidden by then, so inactive objects are searched too.
void BuildingFloorZombie::Init() { Bones = object().GetComponentInChildren<ZombieBones>(true); }
