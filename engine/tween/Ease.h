#pragma once

namespace engine {

// The named easing curves. Each maps normalised time 0..1 to normalised progress (0 at the
// start, 1 at the end; back and elastic curves overshoot in between).
// clang-format off
enum class Ease {
    Unset,  // "no ease chosen": resolved to the default of the tween's kind (DefaultEase)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The library's defaults, fixed here and nowhere else: a tween eases OutQuad unless told
// otherwise; a sequence runs its timeline linearly (its children carry their own eases).
constexpr Ease kDefaultTweenEase = Ease::OutQuad;
constexpr Ease kDefaultSequenceEase = Ease::Linear;

constexpr Ease DefaultEase(bool isSequence) { return isSequence ? kDefaultSequenceEase : kDefaultTweenEase; }
constexpr Ease ResolveEase(Ease ease, bool isSequence) { return ease == Ease::Unset ? DefaultEase(isSequence) : ease; }

// The curve maths. t is not clamped: outside 0..1 the formulas extrapolate.
class EaseCurve {
public:
    static float Evaluate(Ease ease, float t);

    // The shared building blocks, also used by game-side easing helpers.
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticPeriod = 0.3f;
    static float OutBounce(float t);
};

}  // namespace engine
