#pragma once
#include <glm/vec3.hpp>

#include "animation/DOAnimation.h"
#include "engine/scene/Ref.h"

// Turns target to the angles a fraction of the way from maxRotation to minRotation.
class DOLocalJumpsRotate : public DOAnimation {
public:
    glm::vec3 maxRotation{0.f};
    glm::vec3 minRotation{0.f, 0.f, -180.f};
    engine::Ref<engine::SceneObject> target;
    float persent = 0.f;  // authored; the code never writes it
    float Time = 0.9f;

    engine::Sequence PlayAnim() override;
    engine::Sequence StartAnim(float persent);
};
