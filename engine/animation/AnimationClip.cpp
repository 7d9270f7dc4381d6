/*
 * Turns authored animation keys into a table of evenly spaced poses and reads blended poses from
 * it. Loading parses the keys, then OnLoaded converts rotations to quaternions, sorts the events
 * and calls Bake, in that order. Bake evaluates the curves through ClipCurve::Sample; playback
 * then goes through AnimationClip::Sample, which touches the table and not the keys. Changing
 * curves or length afterwards has no effect on playback until Bake runs again.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/core/Euler.h"

namespace engine {

ENGINE_ENUM(ClipProperty, "rotation", "position", "scale");

ENGINE_STRUCT(ClipCurve) {
    t.Field("path", &ClipCurve::path);
    t.Field("property", &ClipCurve::property);
    t.Custom("keys", [](ClipCurve& curve, const json& v, LoadContext& ctx) {
        if (!v.is_array() || v.empty()) {
            ctx.Fail("an array of keys [time, x, y, z]");
            return;
        }
        curve.times.clear();
        curve.values.clear();
        // A failing key ends the loop, leaving the keys before it in the curve. The scope puts the
        // key's index into the error's context.
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::Scope scope(ctx, i);
            float key[4];
            if (!ReadFloats(v[i], key, 4, ctx)) return;
            // Times must rise strictly, since ClipCurve::Sample divides by the gap between
            // neighbours. Written as a negated test so that a NaN time is refused too.
            if (!curve.times.empty() && !(key[0] > curve.times.back())) {
                ctx.Fail("a key time greater than the one before");
                return;
            }
            curve.times.push_back(key[0]);
            curve.values.emplace_back(key[1], key[2], key[3], 0.f);
        }
    });
}

ENGINE_STRUCT(ClipEvent) {
    t.Field("time", &ClipEvent::time);
    t.Field("method", &ClipEvent::method);
    t.Field("arg", &ClipEvent::arg);
}

ENGINE_ASSET(AnimationClip, engine::Asset) {
    t.Field("length", &AnimationClip::length);
    t.Field("curves", &AnimationClip::curves);
    t.Field("events", &AnimationClip::events);
}

glm::vec4 ClipCurve::Sample(float time) const {
    if (times.empty()) return glm::vec4(0.f);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // The first key later than time. The two returns above guarantee that it has a key before it:
    // with times 0, 1, 3 and time 1.5, next is 2 and s is 0.5 / 2 = 0.25.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float s = (time - times[next - 1]) / (times[next] - times[next - 1]);
    const glm::vec4 v = values[next - 1] + (values[next] - values[next - 1]) * s;
    // Neighbouring rotation keys share a hemisphere (see OnLoaded), so a normalised lerp
    // follows the short arc.
    return property == ClipProperty::Rotation ? glm::normalize(v) : v;
}

void AnimationClip::OnLoaded(LoadContext& ctx) {
    if (!(length > 0.f)) ctx.Fail("length", "a clip length above 0 seconds");
    for (ClipCurve& curve : curves) {
        if (curve.property != ClipProperty::Rotation) continue;
        for (size_t i = 0; i < curve.values.size(); ++i) {
            // Replaces Euler degrees by a quaternion in place, so this must run once per load and
            // before Bake.
            const glm::quat q = QuatFromEulerDegrees(glm::vec3(curve.values[i]));
            glm::vec4 v(q.x, q.y, q.z, q.w);
            // q and -q are the same rotation. Comparing with the previous key as already stored
            // carries the chosen sign along the whole curve.
            if (i > 0 && glm::dot(v, curve.values[i - 1]) < 0.f) v = -v;
            curve.values[i] = v;
        }
    }
    LoadContext::Scope scope(ctx, "events");
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].time < 0.f || events[i].time > length) {
            LoadContext::Scope at(ctx, i);
            ctx.Fail("time", "an event time within the clip (0 to length)");
        }
    // Stable, so events that share a time keep their authored order when they fire.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    Bake();
}

void AnimationClip::Bake() {
    const size_t count = curves.size();
    // One frame more than the intervals, and at least two so that a pair to blend exists. The step
    // is then fitted so that the last frame falls on the clip's end: a length of 0.51 needs 31
    // intervals, hence 32 frames about 0.01645 apart.
    bakedFrames_ = std::max(2, static_cast<int>(std::ceil(std::max(length, 0.f) * kBakeRate)) + 1);
    bakedStep_ = std::max(length, 0.f) / static_cast<float>(bakedFrames_ - 1);
    baked_.resize(static_cast<size_t>(bakedFrames_) * count);
    last_.resize(count);
    // Playback times start at 0, so -1 marks the kept sample as stale.
    lastTime_ = -1.f;
    for (int f = 0; f < bakedFrames_; ++f)
        for (size_t c = 0; c < count; ++c) {
            glm::vec4 v = curves[c].Sample(static_cast<float>(f) * bakedStep_);
            // Neighbouring frames on one hemisphere, so that blending them follows the short arc.
            if (curves[c].property == ClipProperty::Rotation && f > 0 && glm::dot(v, baked_[(f - 1) * count + c]) < 0.f)
                v = -v;
            baked_[f * count + c] = v;
        }
}

// Although const, this rewrites the kept sample, so one clip must not be sampled from two threads
// at once. The sample is kept in curve order and spread through slotOfCurve afterwards, which lets
// callers with different slots share it.
void AnimationClip::Sample(float time, const int* slotOfCurve, glm::vec4* out) const {
    const size_t count = curves.size();
    if (time != lastTime_) {
        const float at =
            bakedStep_ > 0.f ? std::clamp(time / bakedStep_, 0.f, static_cast<float>(bakedFrames_ - 1)) : 0.f;
        // Stops one short of the last frame so that b stays inside the table. At the end of a
        // 61-frame clip, at is 60, frame is 59 and s is 1.
        const int frame = std::min(static_cast<int>(at), bakedFrames_ - 2);
        const float s = at - static_cast<float>(frame);
        const glm::vec4* a = &baked_[frame * count];
        const glm::vec4* b = a + count;
        for (size_t c = 0; c < count; ++c) {
            const glm::vec4 v = a[c] + (b[c] - a[c]) * s;
            last_[c] = curves[c].property == ClipProperty::Rotation ? glm::normalize(v) : v;
        }
        lastTime_ = time;
    }
    for (size_t c = 0; c < count; ++c) out[slotOfCurve[c]] = last_[c];
}
}  // namespace engine
