#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The visible body: its world rotation is the character's facing. Turning blends towards the
// wanted rotation by rate x frame time per frame (exponential, frame-rate dependent).
class MeshHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> eyePoint;

    static constexpr float kInstantRate = 100.f;

    engine::SceneObject* EyePoint() const { return eyePoint.get(); }
    void LookAtHorizontalMove(float axis, bool instanWatch);
    void LookAtLadder();
    void LookAtVerticalMove();
    void LookAtTarget(engine::SceneObject* target);
    void LookAtCamera();

private:
    glm::quat WorldRotation() const;
    void Rotate(const glm::quat& targetRotation, bool instanWatch);
};
