#pragma once
#include <glm/vec3.hpp>

#include "animation/DOAnimation.h"

// Turns its object to Rotation through the full angles (more than 360 degrees turns more).
class DOLocalLoopRotation : public DOAnimation {
public:
    float Time = 1.f;
    glm::vec3 Rotation{0.f};

    engine::Sequence PlayAnim() override;
};
