#pragma once
#include "engine/scene/Component.h"

class PickUps;

// The player's pick-up receiver; picking up has no effect in this game yet.
class PickUpsController : public engine::Component {
public:
    void Init() {}
    void PickUpsGet(PickUps*) {}
};
