#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/assets/Reflect.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

float EaseInOut(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

void CameraBrain::LateUpdate() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::Advance(float dt) {
    for (VirtualCamera* c : VirtualCamera::All()) c->UpdateState(dt, !c->tracking_);
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        live_.Reset();
        return;
    }
    Camera* camera = GetComponent<Camera>();
    SceneObject& self = object();
    if (live != live_.get()) {
        // The first view is a cut; later ones blend from wherever the camera is now (even from
        // the middle of another blend).
        const bool blend = hasView_ && defaultBlend > 0.f;
        hasView_ = true;
        fromPosition_ = self.position();
        fromRotation_ = self.rotation();
        fromFov_ = camera ? camera->fieldOfView : live->fieldOfView;
        blendElapsed_ = 0.f;
        blendDuration_ = blend ? defaultBlend : 0.f;
        live_.Reset(live);
    }
    glm::vec3 position = live->statePosition();
    glm::quat rotation = live->stateRotation();
    float fov = live->fieldOfView;
    if (isBlending()) {
        blendElapsed_ = std::min(blendDuration_, blendElapsed_ + std::max(dt, 0.f));
        const float t = EaseInOut(blendElapsed_ / blendDuration_);
        position = glm::mix(fromPosition_, position, t);
        rotation = glm::slerp(fromRotation_, rotation, t);
        fov = fromFov_ + (fov - fromFov_) * t;
    }
    self.SetPosition(position);
    self.SetRotation(rotation);
    if (camera) camera->fieldOfView = fov;
}

ENGINE_COMPONENT(CameraBrain, engine::Component) {
    t.Field("defaultBlend", &CameraBrain::defaultBlend);
    t.Field("useUnscaledTime", &CameraBrain::useUnscaledTime);
}

}  // namespace engine
