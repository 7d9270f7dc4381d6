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
// 0 cuts.
class CameraBrain : public Component {
public:
    float defaultBlend = 1.f;
    bool useUnscaledTime = false;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blendDuration_ > 0.f && blendElapsed_ < blendDuration_; }

    // One step of the rig (LateUpdate calls it with the frame time).
    void Advance(float dt);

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
};

}  // namespace engine
