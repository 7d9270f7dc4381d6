#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

// A self-contained smoothed follow camera for a plain camera: follows a target with a
// critically damped spring, or, with no target, follows or looks at a point it is given.
class CameraThirdPerson : public engine::Component {
public:
    float PositionSmoothDamp = 0.3f;
    float RotationSmoothDamp = 0.3f;
    glm::vec3 offset{0.f, 2.f, -10.f};
    glm::vec3 targetOffset{0.f, 2.f, -10.f};
    glm::vec3 targetRotation{10.f, 0.f, 0.f};
    float targetRotationSpeed = 5.f;
    engine::Ref<engine::SceneObject> _cameraTarget;
    glm::vec3 positionVelocity{0.f};
    float rotationVelocity = 0.f;
    engine::Ref<engine::Camera> _mainCamera;
    float _cameraSmoothDamp = 0.3f;
    glm::vec3 _baseOffset{0.f};
    glm::vec3 _basePosition{0.f};
    glm::quat _baseRotation{1.f, 0.f, 0.f, 0.f};

    static constexpr float kMinTargetDamp = 0.02f;
    static constexpr float kMaxTargetDamp = 1.f;

    engine::Camera* MainCamera() const { return _mainCamera.get(); }
    void ResetParameters();
    void SetCameraTarget(engine::SceneObject* target, float smoothDamp);
    void FollowPosition(const glm::vec3& position);
    void FollowPositionRotation(const glm::vec3& position);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::SceneObject& CameraTransform() const { return object(); }
};

// Placeholders kept for scenes that place them; they have no behaviour.
class CameraFirstPerson : public engine::Component {};
class PlayerCameraFollower : public engine::Component {};
