#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZombieBones;

// One of a building floor's own zombie figures, shown once the building is taken.
class BuildingFloorZombie : public engine::Component {
public:
    engine::Ref<ZombieBones> Bones;

    void Init();
};
