#pragma once
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// An ease of the tweening library or an authored curve used as one: every builder that takes an
// ease also takes a curve through this.
struct TweenEase {
    engine::Ease ease = engine::Ease::Unset;
    const engine::AnimationCurve* curve = nullptr;

    TweenEase(engine::Ease e) : ease(e) {}
    TweenEase(const engine::AnimationCurve& c) : curve(&c) {}

    template <class T>
    T& ApplyTo(T& tween) const {
        return curve ? tween.SetEase(*curve) : tween.SetEase(ease);
    }
};
