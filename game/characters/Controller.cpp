/*
 * Turns an axis value into a position change together with the matching body facing and animation.
 * Update decides whether the subclass's Moving() runs at all; the floor and ladder steps are there
 * for it to call. Those steps use character without a check, relying on the one Update makes
 * first.
 */
#include "characters/Controller.h"

#include "characters/AnimationController.h"
#include "characters/Character.h"
#include "characters/MeshHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/Time.h"
#include "world/Level.h"

ENGINE_ABSTRACT_COMPONENT(Controller, engine::Component) {}

void Controller::Update() {
    Character* moved = character.get();
    if (!moved) return;
    const Level* level = Level::Instance();
    if (level && level->LevelStarted()) {
        if (level->Pause() || moved->IsOnAnim() || moved->IsDead()) return;
        Moving();
        return;
    }
    LookAtCamera();
    // LadderExit leaves the OnLadder state at once, so this per-frame check starts a single exit
    // glide.
    if (moved->IsOnLadder()) moved->LadderExit();
}

float Controller::GetOnLadderHorizontalSpeed() { return 1.f; }

void Controller::Translate(const glm::vec3& delta) { object().SetPosition(object().position() + delta); }

glm::vec3 Controller::GetHorizontalMove(float axis) {
    // Speed is in units per second: axis -1 at speed 3 over a 0.02 s frame moves -0.06 along world
    // x.
    return glm::vec3(1.f, 0.f, 0.f) * axis * GetOnFloorSpeed() * engine::Time::deltaTime();
}

glm::vec3 Controller::GetVerticalMove(float axis) {
    return glm::vec3(0.f, 1.f, 0.f) * axis * GetOnLadderSpeed() * engine::Time::deltaTime();
}

glm::vec3 Controller::GetHorizotnalLadderMove(float axis) {
    return glm::vec3(1.f, 0.f, 0.f) * axis * GetOnLadderHorizontalSpeed() * engine::Time::deltaTime();
}

// A step neither destroys nor swaps the character's parts, so each is looked up once.
void Controller::FloorChangePosition(float axis) {
    Character& moved = *character;
    ::AnimationController* animation = moved.AnimationController.get();
    if (MeshHandler* body = moved.meshHandler.get()) body->LookAtHorizontalMove(axis, false);
    // LadderChangePosition may have left another axis value in the animation, so each floor step
    // sets it back to 1.
    if (animation) animation->SetLadderAnimation(1.f);
    Translate(GetHorizontalMove(axis));
    if (axis == 0.f) Stay();
    else if (animation) animation->SetMoveAnimation();
}

void Controller::LadderChangePosition(float axis) {
    Character& moved = *character;
    if (MeshHandler* body = moved.meshHandler.get()) body->LookAtVerticalMove();
    Translate(GetVerticalMove(axis));
    if (::AnimationController* animation = moved.AnimationController.get()) {
        animation->EnterLadder();
        animation->SetLadderAnimation(axis);
    }
}

// A sideways step on the ladder keeps the climbing orientation and uses its own speed, 1 unit per
// second unless a subclass overrides it.
void Controller::LadderHorizontalMove(float axis) {
    if (character->meshHandler) character->meshHandler->LookAtVerticalMove();
    Translate(GetHorizotnalLadderMove(axis));
    if (character->AnimationController) character->AnimationController->SetLadderAnimation(1.f);
}

void Controller::Stay() {
    if (character && character->AnimationController) character->AnimationController->SetIdleAnimation();
}

void Controller::LookAtCamera() {
    if (character && character->meshHandler) character->meshHandler->LookAtCamera();
}
