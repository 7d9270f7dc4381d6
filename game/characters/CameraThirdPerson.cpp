/*
 * Moves the camera object in one of two modes. With a target set, the per-frame update eases it
 * towards the target and a fixed rotation; without one, the Follow methods do the moving when
 * called, and they return early while a target exists. Both modes share positionVelocity, the
 * spring's state between frames.
 */
#include "characters/CameraThirdPerson.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/SmoothDamp.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Euler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(CameraThirdPerson, engine::Component) {
    t.Field("PositionSmoothDamp", &CameraThirdPerson::PositionSmoothDamp);
    t.Field("RotationSmoothDamp", &CameraThirdPerson::RotationSmoothDamp);
    t.Field("offset", &CameraThirdPerson::offset);
    t.Field("targetOffset", &CameraThirdPerson::targetOffset);
    t.Field("targetRotation", &CameraThirdPerson::targetRotation);
    t.Field("targetRotationSpeed", &CameraThirdPerson::targetRotationSpeed);
}
ENGINE_COMPONENT(CameraFirstPerson, engine::Component) {}
ENGINE_COMPONENT(PlayerCameraFollower, engine::Component) {}

// Records the starting pose and offset that ResetParameters restores, so it has to run before the
// first reset.
void CameraThirdPerson::Awake() {
    _mainCamera.Reset(GetComponent<engine::Camera>());
    _basePosition = CameraTransform().position();
    _baseRotation = CameraTransform().rotation();
    _baseOffset = offset;
}

void CameraThirdPerson::ResetParameters() {
    _cameraTarget.Reset();
    CameraTransform().SetPosition(_basePosition);
    CameraTransform().SetRotation(_baseRotation);
    offset = _baseOffset;
}

void CameraThirdPerson::SetCameraTarget(engine::SceneObject* target, float smoothDamp) {
    _cameraTarget.Reset(target);
    _cameraSmoothDamp = smoothDamp;
}

void CameraThirdPerson::Update() {
    engine::SceneObject* target = _cameraTarget.get();
    if (!target) return;
    // Unscaled time keeps this mode moving at normal pace when game time is slowed; the Follow
    // methods use scaled time.
    const float dt = engine::Time::unscaledDeltaTime();
    _cameraSmoothDamp = std::clamp(_cameraSmoothDamp, kMinTargetDamp, kMaxTargetDamp);
    engine::SceneObject& self = CameraTransform();
    // Capped at 1 so a long frame cannot overshoot: at speed 5, a 0.1 s frame turns half the
    // remaining way and a 0.5 s frame lands exactly.
    const float turn = std::min(dt * targetRotationSpeed, 1.f);
    self.SetRotation(glm::slerp(self.rotation(), engine::QuatFromEulerDegrees(targetRotation), turn));
    self.SetPosition(
        SmoothDamp(self.position(), target->position() + targetOffset, positionVelocity, _cameraSmoothDamp, dt));
}

void CameraThirdPerson::FollowPosition(const glm::vec3& position) {
    if (_cameraTarget) return;
    engine::SceneObject& self = CameraTransform();
    self.SetPosition(SmoothDamp(self.position(), position + offset, positionVelocity, PositionSmoothDamp,
                                engine::Time::deltaTime()));
}

void CameraThirdPerson::FollowPositionRotation(const glm::vec3& position) {
    if (_cameraTarget) return;
    engine::SceneObject& self = CameraTransform();
    const float dt = engine::Time::deltaTime();
    const glm::vec3 toPoint = position - self.position();
    if (glm::dot(toPoint, toPoint) > 0.f) {
        const glm::quat current = self.rotation();
        const glm::quat wanted = LookRotation(glm::normalize(toPoint));
        const float dot = glm::dot(current, wanted);
        if (dot <= 0.999999f) {
            // A quaternion and its negative are the same rotation, hence the absolute value. A dot
            // of -1 passes the test above but gives angle 0, which the next check keeps out of the
            // division.
            const float angle = glm::degrees(2.f * std::acos(std::min(std::abs(dot), 1.f)));
            if (angle > 0.f) {
                // Damps the remaining angle towards 0 and turns the result into a slerp fraction:
                // 40 degrees damped to 30 gives 1 - 30/40, a quarter of the way.
                const float smoothed = SmoothDamp(angle, 0.f, rotationVelocity, RotationSmoothDamp, dt);
                self.SetRotation(glm::slerp(current, wanted, 1.f - smoothed / angle));
            }
        }
    }
    // The x goal is offset.x itself, not relative to the point, so the camera keeps its side
    // position and follows sideways movement by turning.
    const glm::vec3 goal(offset.x, position.y + offset.y, position.z + offset.z);
    self.SetPosition(SmoothDamp(self.position(), goal, positionVelocity, RotationSmoothDamp, dt));
}
