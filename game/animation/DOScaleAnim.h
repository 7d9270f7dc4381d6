#pragma once
#include <glm/vec3.hpp>

#include "animation/DOAnimation.h"

// Scales its object from startScale to endScale (and back, with play-back set).
class DOScaleAnim : public DOAnimation {
public:
    glm::vec3 startScale{0.f};
    glm::vec3 endScale{1.f};
    float time = 0.5f;

    engine::Sequence PlayAnim() override;
};
