/*
 * Moves the real camera to the live virtual camera's view, blending when the live one changes, and
 * adds a shake as a separate view offset. Each step updates the shake, then all virtual cameras,
 * then picks the live one, so the view copied is this frame's.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/assets/Reflect.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

float EaseInOut(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

void CameraBrain::LateUpdate() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), Time::unscaledDeltaTime());
}

void CameraBrain::Shake(float amplitude, float duration) {
    if (duration <= 0.f || amplitude <= 0.f) return;
    // A running shake is judged by what is left of it: amplitude 1 halfway through counts as 0.5,
    // so a new shake of 0.4 is dropped and one of 0.6 takes over. isShaking also guards the
    // division, since it is false when the duration is 0.
    const float left = isShaking() ? shakeAmplitude_ * (1.f - shakeElapsed_ / shakeDuration_) : 0.f;
    if (amplitude < left) return;
    shakeAmplitude_ = amplitude;
    shakeDuration_ = duration;
    shakeElapsed_ = 0.f;
}

glm::vec3 CameraBrain::ShakeOffset(float unscaledDt) {
    if (!isShaking()) return glm::vec3(0.f);
    shakeElapsed_ = std::min(shakeDuration_, shakeElapsed_ + std::max(unscaledDt, 0.f));
    const float fade = 1.f - shakeElapsed_ / shakeDuration_;
    const float t = shakeElapsed_;
    // Two unrelated frequencies per axis: a jolt that does not read as a regular wobble.
    const float x = std::sin(t * 97.f) * 0.6f + std::sin(t * 151.f + 1.3f) * 0.4f;
    const float y = std::sin(t * 83.f + 2.1f) * 0.6f + std::sin(t * 131.f + 0.4f) * 0.4f;
    // Each axis stays within the amplitude because its weights sum to 1. The squared fade leaves a
    // quarter of the strength at half time and exactly zero at the end.
    return glm::vec3(x, y, 0.f) * (shakeAmplitude_ * fade * fade);
}

void CameraBrain::Advance(float dt, float unscaledDt) {
    Camera* camera = GetComponent<Camera>();
    if (camera) camera->viewOffset = ShakeOffset(unscaledDt);
    // Cameras that are not live follow their targets too, so a blend starts towards a settled
    // view. One that was just enabled snaps instead of gliding in from its old place.
    for (VirtualCamera* c : VirtualCamera::All()) c->UpdateState(dt, !c->tracking_);
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // The real camera stays where it is. Forgetting the live one means the next, even the same
        // one, starts a new blend from here.
        live_.Reset();
        return;
    }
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
        // The start view is fixed but the end view is read afresh each step, so the blend lands on
        // a moving target without a jump. A quarter of the way through, the eased weight is about
        // 0.16.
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
