#pragma once
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/MethodRegistry.h"

namespace engine {

// What a clip curve drives on its bone.
enum class ClipProperty { Rotation, Position, Scale };

// The keys of one bone property. Rotation keys are authored as Euler degrees and kept as
// quaternions (x, y, z, w); positions and scales in x, y, z. Values between keys interpolate
// linearly (rotations along the shortest arc); outside the keys they hold the end values.
struct ClipCurve {
    std::string path;  // below the animator's object: "Hips/Spine"; "" is the object itself
    ClipProperty property = ClipProperty::Rotation;
    std::vector<float> times;
    std::vector<glm::vec4> values;

    glm::vec4 Sample(float time) const;
};

// A named method to call on the animator's object when playback passes time.
struct ClipEvent {
    float time = 0.f;
    std::string method;
    MethodArg arg;
};

// {"type": "AnimationClip", "length": s,
//  "curves": [{"path", "property": "rotation|position|scale", "keys": [[t, x, y, z], ...]}],
//  "events": [{"time", "method", "arg"}]}
class AnimationClip : public Asset {
public:
    float length = 1.f;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // sorted by time at load

    // Every curve at time (0..length), written to out[slotOfCurve[i]]: read from the clip baked at
    // load, so a sample costs two reads and a blend per curve, whatever the key count. The last
    // sample is kept: characters playing the clip in step share it.
    void Sample(float time, const int* slotOfCurve, glm::vec4* out) const;

    void OnLoaded(LoadContext& ctx) override;

private:
    static constexpr float kBakeRate = 60.f;  // frames per second of the baked table
    void Bake();

    int bakedFrames_ = 0;
    float bakedStep_ = 0.f;
    std::vector<glm::vec4> baked_;  // frame-major: baked_[frame * curves.size() + curve]
    mutable float lastTime_ = -1.f;
    mutable std::vector<glm::vec4> last_;
};

}  // namespace engine
