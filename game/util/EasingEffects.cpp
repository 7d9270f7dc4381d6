/*
 * Computes eased values and their rates of change, and hands either out by Ease value. Most curves
 * take a normalised ease from the engine and stretch it from start to end through Scaled; the
 * exponential, linear, spring and in-out elastic ones are worked out here. The companions are
 * separate formulas, so changing a curve does not change its companion. kTable ties each pair to
 * its Ease index, and both getters read it through Lookup. Nothing here keeps state between calls.
 */
#include "util/EasingEffects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/tween/Ease.h"

namespace {

using engine::EaseCurve;
using Curve = engine::Ease;

constexpr float kPi = 3.14159265358979f;
// A quarter of the period: 0.3 / 4 = 0.075. At time 0 the sine then stands a quarter turn back, at
// -1.
constexpr float kElasticShift = 0.075f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackIn = 1.70158f;
// kBackIn times 1.525. EaseInOutBackD uses it where the other back companions use kBackIn.
constexpr float kBackInOut = 2.5949094f;

// The curves whose formulas agree with the engine's normalised eases: start + change * ease(t).
float Scaled(Curve curve, float start, float end, float value) {
    // An ease of 0 gives start and 1 gives end; from 10 to 30 an ease of 0.25 gives 20 * 0.25 + 10
    // = 15. Nothing is clamped here, so an ease outside 0..1 carries the result past start or end.
    return (end - start) * EaseCurve::Evaluate(curve, value) + start;
}

}  // namespace

// From here to EaseOutElastic a curve only picks its engine ease. Start may lie above end; the
// change is then negative.
float EasingEffects::EaseInQuad(float s, float e, float v) { return Scaled(Curve::InQuad, s, e, v); }
float EasingEffects::EaseOutQuad(float s, float e, float v) { return Scaled(Curve::OutQuad, s, e, v); }
float EasingEffects::EaseInOutQuad(float s, float e, float v) { return Scaled(Curve::InOutQuad, s, e, v); }
float EasingEffects::EaseInCubic(float s, float e, float v) { return Scaled(Curve::InCubic, s, e, v); }
float EasingEffects::EaseOutCubic(float s, float e, float v) { return Scaled(Curve::OutCubic, s, e, v); }
float EasingEffects::EaseInOutCubic(float s, float e, float v) { return Scaled(Curve::InOutCubic, s, e, v); }
float EasingEffects::EaseInQuart(float s, float e, float v) { return Scaled(Curve::InQuart, s, e, v); }
float EasingEffects::EaseOutQuart(float s, float e, float v) { return Scaled(Curve::OutQuart, s, e, v); }
float EasingEffects::EaseInOutQuart(float s, float e, float v) { return Scaled(Curve::InOutQuart, s, e, v); }
float EasingEffects::EaseInQuint(float s, float e, float v) { return Scaled(Curve::InQuint, s, e, v); }
float EasingEffects::EaseOutQuint(float s, float e, float v) { return Scaled(Curve::OutQuint, s, e, v); }
float EasingEffects::EaseInOutQuint(float s, float e, float v) { return Scaled(Curve::InOutQuint, s, e, v); }
float EasingEffects::EaseInSine(float s, float e, float v) { return Scaled(Curve::InSine, s, e, v); }
float EasingEffects::EaseOutSine(float s, float e, float v) { return Scaled(Curve::OutSine, s, e, v); }
float EasingEffects::EaseInOutSine(float s, float e, float v) { return Scaled(Curve::InOutSine, s, e, v); }
float EasingEffects::EaseInCirc(float s, float e, float v) { return Scaled(Curve::InCirc, s, e, v); }
float EasingEffects::EaseOutCirc(float s, float e, float v) { return Scaled(Curve::OutCirc, s, e, v); }
float EasingEffects::EaseInOutCirc(float s, float e, float v) { return Scaled(Curve::InOutCirc, s, e, v); }
float EasingEffects::EaseInBounce(float s, float e, float v) { return Scaled(Curve::InBounce, s, e, v); }
float EasingEffects::EaseOutBounce(float s, float e, float v) { return Scaled(Curve::OutBounce, s, e, v); }
float EasingEffects::EaseInOutBounce(float s, float e, float v) { return Scaled(Curve::InOutBounce, s, e, v); }
float EasingEffects::EaseInBack(float s, float e, float v) { return Scaled(Curve::InBack, s, e, v); }
float EasingEffects::EaseOutBack(float s, float e, float v) { return Scaled(Curve::OutBack, s, e, v); }
float EasingEffects::EaseInOutBack(float s, float e, float v) { return Scaled(Curve::InOutBack, s, e, v); }
float EasingEffects::EaseInElastic(float s, float e, float v) { return Scaled(Curve::InElastic, s, e, v); }
float EasingEffects::EaseOutElastic(float s, float e, float v) { return Scaled(Curve::OutElastic, s, e, v); }

// The exponential curves keep their small offsets at the ends (no snapping to start or end).
float EasingEffects::EaseInExpo(float s, float e, float v) { return (e - s) * std::exp2(10.f * (v - 1.f)) + s; }
// At value 0 this is start, but at 1 it stops at 1 - 2^-10, about 0.999 of the change. EaseInExpo
// has the gap at the other end.
float EasingEffects::EaseOutExpo(float s, float e, float v) { return (e - s) * (1.f - std::exp2(-10.f * v)) + s; }
float EasingEffects::EaseInOutExpo(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    // Each half covers half of the change while w moves by 1. At w = 1 the two formulas agree on c
    // / 2, so the join has no jump.
    if (w < 1.f) return c / 2.f * std::exp2(10.f * (w - 1.f)) + s;
    return c / 2.f * (2.f - std::exp2(-10.f * (w - 1.f))) + s;
}

// The clamp makes progress before 0 or after 1 hold at start or end.
float EasingEffects::Linear(float s, float e, float v) { return s + (e - s) * std::clamp(v, 0.f, 1.f); }

float EasingEffects::Spring(float s, float e, float v) {
    // The clamp keeps 1 - u from going below 0, where the power 2.2 would give NaN.
    const float u = std::clamp(v, 0.f, 1.f);
    const float c = e - s;
    // The swing of the sine fades with (1 - u)^2.2 and the leading factor falls from 2.2 to 1, so
    // u = 1 lands on end. Halfway the curve is already past it: 1.6 * (0.5 + 0.721 * 0.218) is
    // about 1.05 of the change.
    return c * (1.f + 1.2f * (1.f - u)) *
               (u + std::sin(kPi * u * (0.2f + 2.5f * u * u * u)) * std::pow(1.f - u, 2.2f)) +
           s;
}

// Unlike the engine's in-out elastic, this one keeps the period and shift of the in and out curves.
float EasingEffects::EaseInOutElastic(float s, float e, float v) {
    const float c = e - s;
    // The threshold is the smallest float above 0, so only an exact 0 or 1 takes these two
    // returns. The formula alone would miss start and end by about 0.00024 of the change.
    if (std::fabs(v) < 1.4e-45f) return s;
    if (std::fabs(v - 1.f) < 1.4e-45f) return s + c;
    // Runs from -1 to 1 with the middle of the curve at 0. The sign of 10 * a in the powers makes
    // the swing grow up to the middle and fade after it.
    const float a = 2.f * v - 1.f;
    const float phi = (a - kElasticShift) * 2.f * kPi / kElasticPeriod;
    if (2.f * v < 1.f) return -0.5f * c * std::exp2(10.f * a) * std::sin(phi) + s;
    // At a = 0 the sine is -1, so this gives -c / 2 + c. The first half tends to the same c / 2,
    // which keeps the curve unbroken.
    return 0.5f * c * std::exp2(-10.f * a) * std::sin(phi) + c + s;
}

// Companions. The in-out ones (but sine) are rates per w = 2 * value.
float EasingEffects::EaseInQuadD(float s, float e, float v) { return 2.f * (e - s) * v; }
float EasingEffects::EaseOutQuadD(float s, float e, float v) {
    const float c = e - s;
    // The product rule on -c * v * (v - 2). It adds up to 2 * c * (1 - v), so the rate is 0 at the
    // end.
    return -c * v - c * (v - 2.f);
}
// Double the result for the rate per unit of value. From 0 to 10 at value 0.25, w is 0.5 and this
// returns 5, while the curve climbs at 10 per unit of value.
float EasingEffects::EaseInOutQuadD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    return w < 1.f ? c * w : c * (2.f - w);
}
float EasingEffects::EaseInCubicD(float s, float e, float v) { return 3.f * (e - s) * v * v; }
float EasingEffects::EaseOutCubicD(float s, float e, float v) { return 3.f * (e - s) * (v - 1.f) * (v - 1.f); }
float EasingEffects::EaseInOutCubicD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    // Both squares are 1 at w = 1, so the rate peaks there at 1.5 * c from either side.
    return w < 1.f ? 1.5f * c * w * w : 1.5f * c * (w - 2.f) * (w - 2.f);
}
float EasingEffects::EaseInQuartD(float s, float e, float v) { return 4.f * (e - s) * v * v * v; }
float EasingEffects::EaseOutQuartD(float s, float e, float v) {
    const float u = v - 1.f;
    // Up to value 1, u and its cube are not above 0, and the minus restores the sign of the
    // change: at value 0.5, -4 * -0.125 is 0.5 of it.
    return -4.f * (e - s) * u * u * u;
}
float EasingEffects::EaseInOutQuartD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    if (w < 1.f) return 2.f * c * w * w * w;
    const float u = w - 2.f;
    return -2.f * c * u * u * u;
}
float EasingEffects::EaseInQuintD(float s, float e, float v) { return 5.f * (e - s) * v * v * v * v; }
float EasingEffects::EaseOutQuintD(float s, float e, float v) {
    const float u = v - 1.f;
    return 5.f * (e - s) * u * u * u * u;
}
float EasingEffects::EaseInOutQuintD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    // An even power drops the sign of u, so one formula serves both halves. The quartic has an odd
    // power here and needs a second branch with a minus.
    const float u = w < 1.f ? w : w - 2.f;
    return 2.5f * c * u * u * u * u;
}
// kPi / 2 is the rate of the sine's own angle. The result climbs from 0 to about 1.57 times the
// change; EaseOutSineD falls from there to 0.
float EasingEffects::EaseInSineD(float s, float e, float v) { return (e - s) * (kPi / 2.f) * std::sin(v * kPi / 2.f); }
float EasingEffects::EaseOutSineD(float s, float e, float v) { return (e - s) * (kPi / 2.f) * std::cos(v * kPi / 2.f); }
float EasingEffects::EaseInOutSineD(float s, float e, float v) { return (e - s) * (kPi / 2.f) * std::sin(kPi * v); }
float EasingEffects::EaseInExpoD(float s, float e, float v) {
    // A power of two changes at ln 2 times itself, and the 10 in the exponent multiplies that.
    return (e - s) * 10.f * NaturalLogOf2 * std::exp2(10.f * (v - 1.f));
}
float EasingEffects::EaseOutExpoD(float s, float e, float v) {
    // 5 * 2^(1 - 10 * v) equals 10 * 2^(-10 * v); a factor of 2 has moved into the power.
    return (e - s) * 5.f * NaturalLogOf2 * std::exp2(1.f - 10.f * v);
}
float EasingEffects::EaseInOutExpoD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    // The second half needs 2^(-10 * (w - 1)), which is 1 / a, so one power serves both branches.
    // At value 0.75, w is 1.5 and a is 32.
    const float a = std::exp2(10.f * (w - 1.f));
    return w < 1.f ? c * 5.f * NaturalLogOf2 * a : c * 5.f * NaturalLogOf2 / a;
}
// The circle is vertical at value 1: the root is 0 there and a non-zero change gives infinity.
// Beyond 1 the root gives NaN.
float EasingEffects::EaseInCircD(float s, float e, float v) { return (e - s) * v / std::sqrt(1.f - v * v); }
float EasingEffects::EaseOutCircD(float s, float e, float v) {
    const float u = v - 1.f;
    // The mirror of EaseInCircD, with the infinite rate at value 0, where u is -1.
    return -(e - s) * u / std::sqrt(1.f - u * u);
}
float EasingEffects::EaseInOutCircD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    if (w < 1.f) return c * w / (2.f * std::sqrt(1.f - w * w));
    const float u = w - 2.f;
    // w = 1 comes here with u = -1, so the infinite rate sits in the middle of the curve.
    return -c * u / (2.f * std::sqrt(1.f - u * u));
}
// Progress has no effect on a straight line; the unnamed parameter only keeps the signature that
// Function asks for.
float EasingEffects::LinearD(float s, float e, float) { return e - s; }
float EasingEffects::SpringD(float s, float e, float v) {
    const float c = e - s;
    // Clamped as in Spring, because q goes into the fractional powers 1.2 and 2.2.
    const float u = std::clamp(v, 0.f, 1.f);
    const float q = 1.f - u;
    const float u3 = u * u * u;
    const float g = 2.5f * u3 + 0.2f;
    const float phi = kPi * u * g;
    const float q22 = std::pow(q, 2.2f);
    return c * (1.2f * q + 1.f) *
               (-2.2f * std::pow(q, 1.2f) * std::sin(phi) + q22 * (7.5f * kPi * u3 + kPi * g) * std::cos(phi) + 1.f) -
           6.f * c * (u / 5.f + q22 * std::sin(phi));
}
float EasingEffects::EaseOutBounceD(float s, float e, float v) {
    // The four arcs are one parabola moved along, so their rates share the slope 2 * 7.5625 =
    // 15.125 times the change. The number subtracted from v is the progress at which that arc
    // turns.
    const float m = 2.f * 7.5625f * (e - s);
    if (v < 0.36363637f) return m * v;
    // At a boundary the rate changes sign and halves, like a ball on impact: with a change of 1 it
    // goes from 15.125 * 0.3636 = 5.5 to 15.125 * (0.3636 - 0.5455) = -2.75.
    if (v < 0.72727275f) return m * (v - 0.54545456f);
    if (static_cast<double>(v) < 2.5 / 2.75) return m * (v - 0.8181818f);
    return m * (v - 0.95454544f);
}
// The in bounce is c - out(1 - v). Its two minus signs cancel in the rate, leaving the out rate at
// 1 - v. Only end - start matters, so 0 can serve as start.
float EasingEffects::EaseInBounceD(float s, float e, float v) { return EaseOutBounceD(0.f, e - s, 1.f - v); }
float EasingEffects::EaseInOutBounceD(float s, float e, float v) {
    const float c = e - s;
    // Each half is a bounce of half the height, hence 0.5. The first runs backwards through 1 - w,
    // the second forwards through w - 1.
    return v < 0.5f ? 0.5f * EaseOutBounceD(0.f, c, 1.f - 2.f * v) : 0.5f * EaseOutBounceD(0.f, c, 2.f * v - 1.f);
}
float EasingEffects::EaseInBackD(float s, float e, float v) {
    const float c = e - s;
    // From 2.70158 * v^3 - kBackIn * v^2: 8.10474 is 3 * 2.70158 and 3.40316 is 2 * kBackIn. Up to
    // about value 0.42 the rate runs against the change, which is the pull back before the move.
    return 8.10474f * c * v * v - 3.40316f * c * v;
}
float EasingEffects::EaseOutBackD(float s, float e, float v) {
    const float u = v - 1.f;
    // The product rule on u * u * (2.70158 * u + kBackIn), where 2.70158 is kBackIn + 1. Both
    // terms vanish at u = 0, so the curve arrives at rest.
    return (e - s) * (2.70158f * u * u + 2.f * u * (2.70158f * u + kBackIn));
}
float EasingEffects::EaseInOutBackD(float s, float e, float v) {
    const float c = e - s;
    const float w = 2.f * v;
    constexpr float k = kBackInOut + 1.f;
    // At w = 1 this branch and the one below both come to about 2.8 * c, so the rate has no jump
    // in the middle.
    if (w < 1.f) return c / 2.f * k * w * w + c * w * (k * w - kBackInOut);
    const float u = w - 2.f;
    return c / 2.f * (k * u * u + 2.f * u * (k * u + kBackInOut));
}
float EasingEffects::EaseOutElasticD(float s, float e, float v) {
    const float c = e - s;
    // Twice the fading factor 2^(-10 * v), which is why the result has kPi and 5 where the plain
    // derivative has 2 * kPi and 10.
    const float a = std::exp2(1.f - 10.f * v);
    const float phi = (v - kElasticShift) * 2.f * kPi / kElasticPeriod;
    return c * kPi * a * std::cos(phi) / kElasticPeriod - 5.f * NaturalLogOf2 * c * a * std::sin(phi);
}
// The same mirroring as in EaseInBounceD.
float EasingEffects::EaseInElasticD(float s, float e, float v) { return EaseOutElasticD(s, e, 1.f - v); }
float EasingEffects::EaseInOutElasticD(float s, float e, float v) {
    const float c = e - s;
    const float a = v - 1.f;
    const float phi = (a - kElasticShift) * 2.f * kPi / kElasticPeriod;
    const float p = std::exp2(10.f * a);
    if (v < 1.f)
        return -5.f * NaturalLogOf2 * c * p * std::sin((a - 2.f) * 2.f * kPi / kElasticPeriod) -
               c * kPi * p * std::cos(phi) / kElasticPeriod;
    return c * kPi * std::cos(phi) / (kElasticPeriod * p) - 5.f * NaturalLogOf2 * c * std::sin(phi) / p;
}

namespace {

// Indexed by the Ease value: curve and companion side by side.
struct Pair {
    EasingEffects::Function curve, derivative;
};
// The order must follow Ease exactly: index 21 is Linear, 31 is EaseInOutElastic. A swapped pair
// still compiles, because the check below covers only the count.
constexpr Pair kTable[] = {
    {EasingEffects::EaseInQuad, EasingEffects::EaseInQuadD},
    {EasingEffects::EaseOutQuad, EasingEffects::EaseOutQuadD},
    {EasingEffects::EaseInOutQuad, EasingEffects::EaseInOutQuadD},
    {EasingEffects::EaseInCubic, EasingEffects::EaseInCubicD},
    {EasingEffects::EaseOutCubic, EasingEffects::EaseOutCubicD},
    {EasingEffects::EaseInOutCubic, EasingEffects::EaseInOutCubicD},
    {EasingEffects::EaseInQuart, EasingEffects::EaseInQuartD},
    {EasingEffects::EaseOutQuart, EasingEffects::EaseOutQuartD},
    {EasingEffects::EaseInOutQuart, EasingEffects::EaseInOutQuartD},
    {EasingEffects::EaseInQuint, EasingEffects::EaseInQuintD},
    {EasingEffects::EaseOutQuint, EasingEffects::EaseOutQuintD},
    {EasingEffects::EaseInOutQuint, EasingEffects::EaseInOutQuintD},
    {EasingEffects::EaseInSine, EasingEffects::EaseInSineD},
    {EasingEffects::EaseOutSine, EasingEffects::EaseOutSineD},
    {EasingEffects::EaseInOutSine, EasingEffects::EaseInOutSineD},
    {EasingEffects::EaseInExpo, EasingEffects::EaseInExpoD},
    {EasingEffects::EaseOutExpo, EasingEffects::EaseOutExpoD},
    {EasingEffects::EaseInOutExpo, EasingEffects::EaseInOutExpoD},
    {EasingEffects::EaseInCirc, EasingEffects::EaseInCircD},
    {EasingEffects::EaseOutCirc, EasingEffects::EaseOutCircD},
    {EasingEffects::EaseInOutCirc, EasingEffects::EaseInOutCircD},
    {EasingEffects::Linear, EasingEffects::LinearD},
    {EasingEffects::Spring, EasingEffects::SpringD},
    {EasingEffects::EaseInBounce, EasingEffects::EaseInBounceD},
    {EasingEffects::EaseOutBounce, EasingEffects::EaseOutBounceD},
    {EasingEffects::EaseInOutBounce, EasingEffects::EaseInOutBounceD},
    {EasingEffects::EaseInBack, EasingEffects::EaseInBackD},
    {EasingEffects::EaseOutBack, EasingEffects::EaseOutBackD},
    {EasingEffects::EaseInOutBack, EasingEffects::EaseInOutBackD},
    {EasingEffects::EaseInElastic, EasingEffects::EaseInElasticD},
    {EasingEffects::EaseOutElastic, EasingEffects::EaseOutElasticD},
    {EasingEffects::EaseInOutElastic, EasingEffects::EaseInOutElasticD},
};
// Names the last Ease value outright, so a value added after EaseInOutElastic must be put here too
// or the check will not notice it.
static_assert(std::size(kTable) == static_cast<size_t>(EasingEffects::Ease::EaseInOutElastic) + 1);

const Pair* Lookup(EasingEffects::Ease ease) {
    // A cast can put any int into an Ease, so both bounds are tested before the table is indexed.
    const int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(std::size(kTable)) ? &kTable[i] : nullptr;
}

}  // namespace

EasingEffects::Function EasingEffects::GetEasingFunction(Ease easingFunction) {
    const Pair* p = Lookup(easingFunction);
    return p ? p->curve : nullptr;
}

EasingEffects::Function EasingEffects::GetEasingFunctionDerivative(Ease easingFunction) {
    const Pair* p = Lookup(easingFunction);
    return p ? p->derivative : nullptr;
}
