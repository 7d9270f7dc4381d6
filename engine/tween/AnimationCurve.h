#pragma once
#include <vector>

namespace engine {

// One key of an authored curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A keyframed curve with cubic Hermite segments between keys. Authored as
// {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]} with times in increasing order.
// Used as an ease, it is read over its own time range (the first to the last key).
struct AnimationCurve {
    std::vector<Keyframe> keys;

    // Before the first key: its value; after the last: the last value.
    float Evaluate(float time) const;
    bool empty() const { return keys.empty(); }
    float startTime() const { return keys.empty() ? 0.f : keys.front().time; }
    float endTime() const { return keys.empty() ? 0.f : keys.back().time; }

    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);
};

}  // namespace engine
