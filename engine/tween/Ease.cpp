/*
 * Turns normalised time into eased progress for each named curve. EaseCurve::Evaluate picks the
 * formula, and the helpers above it supply the power, elastic, back and bounce families. Out
 * curves are their In curves turned about the centre, and in-out curves run both at half size,
 * meeting at 0.5. Nothing here keeps state, so calls may come in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/assets/Reflect.h"

namespace engine {

// The names stand in the same order as the enumerators; a new ease needs its name at the matching
// place.
ENGINE_ENUM(Ease, "Unset", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
            "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint",
            "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic",
            "InOutElastic", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce");

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kElasticShift = EaseCurve::kElasticPeriod / 4.f;  // the quarter period: starts at rest
// Halving a back curve would also halve its overshoot. The larger constant dips to about -0.2,
// which halves to the same -0.1 that InBack reaches.
constexpr float kBackInOut = EaseCurve::kBackOvershoot * 1.525f;

// Multiplies n - 1 times, so n is expected to be at least 1.
float InPow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
// u runs from -1 to 0. An odd power keeps the minus sign and an even one loses it, hence the two
// forms: at t = 0.5, n = 2 gives 1 - 0.25 = 0.75 and n = 3 gives -0.125 + 1 = 0.875.
float OutPow(float t, int n) {
    const float u = t - 1.f;
    return n % 2 ? InPow(u, n) + 1.f : 1.f - InPow(u, n);
}
// At t = 0.75 and n = 2, w is 1.5, so the second half gives 0.5 * (2 - 0.25) = 0.875.
float InOutPow(float t, int n) {
    const float w = 2.f * t;
    if (w < 1.f) return 0.5f * InPow(w, n);
    return n % 2 ? 0.5f * (InPow(w - 2.f, n) + 2.f) : 0.5f * (2.f - InPow(w - 2.f, n));
}

// The bound is the smallest positive float, so only equal values pass; this is no tolerance test.
bool IsExactly(float t, float v) { return std::fabs(t - v) < 1.4e-45f; }

float InElasticCurve(float t) {
    // The formula alone would give about -0.0005 here, as the decaying swing never quite reaches
    // zero; the exact ends hide that small jump.
    if (IsExactly(t, 0.f)) return 0.f;
    if (IsExactly(t, 1.f)) return 1.f;
    const float u = t - 1.f;
    return -std::exp2(10.f * u) * std::sin((u - kElasticShift) * 2.f * kPi / EaseCurve::kElasticPeriod);
}
float OutElasticCurve(float t) {
    if (IsExactly(t, 0.f)) return 0.f;
    if (IsExactly(t, 1.f)) return 1.f;
    return std::exp2(-10.f * t) * std::sin((t - kElasticShift) * 2.f * kPi / EaseCurve::kElasticPeriod) + 1.f;
}
// The in-out elastic swings over a longer period so that each half settles like the others.
float InOutElasticCurve(float t) {
    if (IsExactly(t, 0.f)) return 0.f;
    if (IsExactly(t, 1.f)) return 1.f;
    constexpr float period = EaseCurve::kElasticPeriod * 1.5f;
    constexpr float shift = period / 4.f;
    // a runs from -1 to 1. At a = 0 the sine is -1 and both branches give 0.5, so the halves join
    // without a step.
    const float a = 2.f * t - 1.f;
    const float s = std::sin((a - shift) * 2.f * kPi / period);
    if (a < 0.f) return -0.5f * std::exp2(10.f * a) * s;
    return 0.5f * std::exp2(-10.f * a) * s + 1.f;
}

// Negative while t is below s / (s + 1), about 0.63 for the standard overshoot; that is the pull
// backwards before the move.
float InBackCurve(float t, float s) { return t * t * ((s + 1.f) * t - s); }

}  // namespace

float EaseCurve::OutBounce(float t) {
    // The breakpoints 1/2.75, 2/2.75 and 2.5/2.75 of the classic four-hop bounce.
    constexpr float k = 7.5625f;
    // The fall reaches 1 at t = 1/2.75. Each later hop is the same parabola moved to its own
    // centre and raised, with low points of 0.75, 0.9375 and 0.984375, so the hops meet at 1.
    if (t < 0.36363637f) return k * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return k * t * t + 0.75f;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {
        t -= 0.8181818f;
        return k * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return k * t * t + 0.984375f;
}

float EaseCurve::Evaluate(Ease ease, float t) {
    switch (ease) {
        // Unset takes the tween default here even for a sequence; only ResolveEase knows the
        // sequence default, so resolve before calling.
        case Ease::Unset: return Evaluate(kDefaultTweenEase, t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // 2^-10 is about 0.001, not 0, so the start is pinned. The other end needs no test, as 2^0
        // is exactly 1.
        case Ease::InExpo: return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            const float w = 2.f * t;
            return w < 1.f ? 0.5f * std::exp2(10.f * (w - 1.f)) : 0.5f * (2.f - std::exp2(-10.f * (w - 1.f)));
        }
        case Ease::InCirc: return -(std::sqrt(1.f - t * t) - 1.f);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc: {
            const float w = 2.f * t;
            if (w < 1.f) return -0.5f * (std::sqrt(1.f - w * w) - 1.f);
            return 0.5f * (std::sqrt(1.f - (w - 2.f) * (w - 2.f)) + 1.f);
        }
        case Ease::InElastic: return InElasticCurve(t);
        case Ease::OutElastic: return OutElasticCurve(t);
        case Ease::InOutElastic: return InOutElasticCurve(t);
        case Ease::InBack: return InBackCurve(t, kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.f;
            return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
        }
        case Ease::InOutBack: {
            const float w = 2.f * t;
            if (w < 1.f) return 0.5f * InBackCurve(w, kBackInOut);
            const float u = w - 2.f;
            return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
        }
        // OutBounce run backwards and upside down, so the small hops come first.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is 0.5 * (1 - 0.765625), about 0.117, and at t = 0.75 about 0.883,
            // its mirror image.
            return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace engine
