#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RagdollController;

// The trader figure; its trigger shows the grade screen while the player stands in it.
class TraiderStand : public engine::Component {
public:
    engine::Ref<RagdollController> ragdollController;

    void Init();
};
