#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class VirtualCamera;

// On the main camera: after every frame's updates, moves the virtual cameras and puts the camera
// at the live one's view. When another one goes live the camera blends from where it is to the
// new view over `defaultBlend` seconds (ease in-out on position, rotation and field of view);
// 0 cuts. A shake moves only the drawn view (Camera::viewOffset), on unscaled time, so it plays
// out through a pause and never reaches what the game decides from the camera.
class CameraBrain : public Component {
public:
    float defaultBlend = 1.f;
    bool useUnscaledTime = false;

    // A shake of `amplitude` units that fades out over `duration` seconds; a new one replaces a
    // weaker running one. The path is a fixed sum of sines: the same for every run.
    void Shake(float amplitude, float duration);
    bool isShaking() const { return shakeElapsed_ < shakeDuration_; }

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blendDuration_ > 0.f && blendElapsed_ < blendDuration_; }

    // One step of the rig (LateUpdate calls it with the frame time; the shake with the
    // unscaled one).
    void Advance(float dt, float unscaledDt = 0.f);

protected:
    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
    glm::vec3 fromPosition_{0.f};
    glm::quat fromRotation_{1.f, 0.f, 0.f, 0.f};
    float fromFov_ = 60.f;
    float blendElapsed_ = 0.f;
    float blendDuration_ = 0.f;
    bool hasView_ = false;
    float shakeAmplitude_ = 0.f;
    float shakeDuration_ = 0.f;
    float shakeElapsed_ = 0.f;

    glm::vec3 ShakeOffset(float unscaledDt);
};

}  // namespace engine
