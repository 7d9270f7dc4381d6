#pragma once
#include "animation/DOAnimation.h"

// Bobs its object up by deltaYMove and back down over time.
class DOYLevitationLocal : public DOAnimation {
public:
    float deltaYMove = 0.5f;
    float time = 1.5f;

    engine::Sequence PlayAnim() override;
};
