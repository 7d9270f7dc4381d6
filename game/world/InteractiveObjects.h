#pragma once
#include "engine/scene/Component.h"

// Something on a floor that the horde can work on (a breakable wall, a building floor).
class InteractiveObjects : public engine::Component {
public:
    float FloorNumber = 0.f;

    virtual void Init(int floorNumber) { FloorNumber = static_cast<float>(floorNumber); }
    // Whether the horde is currently able to complete the object.
    virtual bool IsHaveZombies() const = 0;
};
