#pragma once
#include <glm/vec3.hpp>

#include "animation/DOAnimation.h"
#include "engine/scene/Ref.h"

// Moves its object to a point along a bent path: each axis takes its own time.
class DOArcMove : public DOAnimation {
public:
    float timeX = 0.5f;
    float timeY = 0.5f;
    float timeZ = 0.5f;
    float multiplierTime = 1.f;
    glm::vec3 endPosision{0.f};
    engine::Ref<engine::SceneObject> endPositionTarget;

    engine::Sequence PlayAnim() override;
    // Scales the three times by multiplierTime for good, then builds the move.
    engine::Sequence StartAnim(glm::vec3 target);
    void ReturnToStartPosition() {}
};
