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
}

void MeshHandler::Rotate(const glm::quat& targetRotation, bool instanWatch) {
    const float rate = instanWatch ? kInstantRate : GameCore::ControllerSettings().RotationSpeed;
    const glm::quat current = object().rotation();
    // Already facing it (within a twentieth of a degree): leave the transform, and the body
    // below it, clean.
    if (std::abs(glm::dot(current, targetRotation)) > 1.f - 1e-7f) return;
    const float fraction = std::min(rate * engine::Time::deltaTime(), 1.f);
    object().SetRotation(glm::slerp(current, targetRotation, fraction));
}

void MeshHandler::LookAtHorizontalMove(float axis, bool instanWatch) {
    Rotate(axis == 0.f ? kFacingForward : LookRotation(glm::vec3(axis, 0.f, 0.f)), instanWatch);
}

void MeshHandler::LookAtLadder() { Rotate(kFacingForward, true); }

void MeshHandler::LookAtVerticalMove() { Rotate(kFacingForward, false); }

void MeshHandler::LookAtTarget(engine::SceneObject* target) {
    if (!target) return;
    glm::vec3 toTarget = target->position() - object().position();
    toTarget.y = 0.f;
    if (toTarget.x == 0.f && toTarget.z == 0.f) return;  // straight above or below: no heading
    Rotate(LookRotation(toTarget), false);
}

void MeshHandler::LookAtCamera() { Rotate(LookRotation(glm::vec3(0.f, 0.f, -1.f)), false); }
