#pragma once
#include "animation/DOAnimation.h"
#include "engine/core/Color.h"

// The colour sequence shared by the colour records: start to end (and back with play-back set)
// over whatever colour the record names.
class ColorAnimation : public DOAnimation {
public:
    engine::Color StartValue;
    engine::Color EndValue;
    float time = 0.5f;

    engine::Sequence PlayAnim() override;

protected:
    // Settles what the tweens colour, before any of them is built.
    virtual void FindTargets() = 0;
    virtual engine::Tween BuildTween(engine::Color from, engine::Color to) = 0;
};
