#pragma once
#include "animation/TweenEase.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

// Which ease a record's tweens use: a named ease, or an authored curve.
struct DoAnimationCurveHandler {
    enum class DOAnimationCurveType { Curve, Ease };

    DOAnimationCurveType animationCurveType = DOAnimationCurveType::Ease;
    engine::Ease ease = engine::Ease::Unset;
    engine::AnimationCurve curve;

    DOAnimationCurveType AnimationCurveType() const { return animationCurveType; }
    engine::Ease Ease() const { return ease; }
    void SetEase(engine::Ease e) { ease = e; }
    const engine::AnimationCurve& Curve() const { return curve; }
    // The selected variant, for the builders.
    TweenEase Selected() const {
        return animationCurveType == DOAnimationCurveType::Curve ? TweenEase(curve) : TweenEase(ease);
    }
    // Logs the curve type's name, then eases the tween with the selected variant.
    void SetEase(engine::Tween& tween) const;
};
