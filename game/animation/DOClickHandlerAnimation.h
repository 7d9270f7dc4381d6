#pragma once
#include "animation/DOAnimation.h"

// A click burst: a rotation punch that hides the object when done, with a scale punch.
class DOClickHandlerAnimation : public DOAnimation {
public:
    float rotateTime = 0.5f;
    float delayTime = 0.4f;  // the size of the scale punch
    float delayPunch = 0.1f;
    float delayScale = 0.2f;

    engine::Sequence PlayAnim() override;

protected:
    void OnEnable() override;
};
