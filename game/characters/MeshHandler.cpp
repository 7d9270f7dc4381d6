#include "characters/MeshHandler.h"

#include <algorithm>
#include <cmath>

#include "characters/SmoothDamp.h"
#include "core/ControllerSettingsContainer.h"
#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(MeshHandler, engine::Component) { t.Field("eyePoint", &MeshHandler::eyePoint); }

namespace {
const glm::quat kFacingForward{1.f, 0.f, 0.f, 0.f};  // +z, towards the wall
// Headings asked for every frame (a walk at full stick, the camera outside play), made once.
const glm::quat kFacingRight = LookRotation(glm::vec3(1.f, 0.f, 0.f));
const glm::quat kFacingLeft = LookRotation(glm::vec3(-1.f, 0.f, 0.f));
const glm::quat kFacingCamera = LookRotation(glm::vec3(0.f, 0.f, -1.f));

glm::quat HorizontalHeading(float axis) {
    if (axis == 0.f) return kFacingForward;
    if (axis == 1.f) return kFacingRight;
    if (axis == -1.f) return kFacingLeft;
    return LookRotation(glm::vec3(axis, 0.f, 0.f));
}
}  // namespace

// The body's world rotation as the transform derives it (the parent's times its own), without
// deriving the body's whole world matrix: the character's root has just moved, and the body's
// matrix would be made again anyway once the root moves on this frame.
glm::quat MeshHandler::WorldRotation() const {
    const engine::SceneObject& body = object();
    const engine::SceneObject* parent = body.parent();
    return parent ? parent->rotation() * body.localRotation() : body.localRotation();
}

void MeshHandler::Rotate(const glm::quat& targetRotation, bool instanWatch) {
    const glm::quat current = WorldRotation();
    // Already facing it (within a twentieth of a degree), as a walking horde mostly is: leave the
    // transform, and the body below it, clean.
    if (std::abs(glm::dot(current, targetRotation)) > 1.f - 1e-7f) return;
    const float rate = instanWatch ? kInstantRate : GameCore::ControllerSettings().RotationSpeed;
    const float fraction = std::min(rate * engine::Time::deltaTime(), 1.f);
    object().SetRotation(glm::slerp(current, targetRotation, fraction));
}

void MeshHandler::LookAtHorizontalMove(float axis, bool instanWatch) { Rotate(HorizontalHeading(axis), instanWatch); }

void MeshHandler::LookAtLadder() { Rotate(kFacingForward, true); }

void MeshHandler::LookAtVerticalMove() { Rotate(kFacingForward, false); }

void MeshHandler::LookAtTarget(engine::SceneObject* target) {
    if (!target) return;
    glm::vec3 toTarget = target->position() - object().position();
    toTarget.y = 0.f;
    if (toTarget.x == 0.f && toTarget.z == 0.f) return;  // straight above or below: no heading
    Rotate(LookRotation(toTarget), false);
}

void MeshHandler::LookAtCamera() { Rotate(kFacingCamera, false); }
