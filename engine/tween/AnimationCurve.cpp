/*
 * Loads keyframed curves from JSON and evaluates them. The loader insists on strictly rising key
 * times, and Evaluate relies on that when it divides by the distance between two neighbouring
 * keys.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_STRUCT(Keyframe) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent);
    t.Field("outTangent", &Keyframe::outTangent);
}

ENGINE_STRUCT(AnimationCurve) {
    t.Custom("keys", [](AnimationCurve& curve, const json& v, LoadContext& ctx) {
        ReadField(v, curve.keys, ctx);
        // Written as a negated "greater than" so that equal times and NaN are rejected too;
        // checking stops at the first bad key.
        for (size_t i = 1; i < curve.keys.size(); ++i)
            if (!(curve.keys[i].time > curve.keys[i - 1].time)) {
                LoadContext::Scope scope(ctx, i);
                ctx.Fail("time", "a key time greater than the one before");
                return;
            }
    });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. With keys at 0, 1 and 3, a time of 1 picks the pair 1
    // and 3 with s = 0, which gives the middle key's own value.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; tangents are slopes per second, hence the span factor.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    // From (0, 0) to (2, 10) the slope is 5, and at time 1 the tangent terms cancel to give 5.
    // Equal times get slope 0 instead of a division by zero.
    const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.f;
    return AnimationCurve{{{time0, value0, 0.f, slope}, {time1, value1, slope, 0.f}}};
}

// Flat tangents at both ends reduce the blend to 3s² - 2s³, so a quarter of the way in time is
// about 0.156 of the way in value.
AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve{{{time0, value0, 0.f, 0.f}, {time1, value1, 0.f, 0.f}}};
}

}  // namespace engine
