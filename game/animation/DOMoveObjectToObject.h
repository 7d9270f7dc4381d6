#pragma once
#include "animation/DOAnimation.h"
#include "engine/scene/Ref.h"

// Moves its object onto where Target stands when played; a new play runs beside the old one.
class DOMoveObjectToObject : public DOAnimation {
public:
    float Time = 0.4f;
    engine::Ref<engine::SceneObject> Target;

    engine::Sequence PlayAnim() override;
};
