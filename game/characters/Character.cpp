/*
 * Joins the parts found on a character's object into one figure. Init gathers the references,
 * InitHP then builds the health record on the bar Init found, and a subclass supplies the attack
 * controller. Each frame refreshes the end marker and the floor, restores the depth and
 * re-evaluates the attack pose. Damage comes in through HP(value), which also leads to death.
 * Ladder moves switch physics and state at once and leave the glide to a routine.
 */
#include "characters/Character.h"

#include <algorithm>

#include "audio/GameAudio.h"
#include "characters/AnimationController.h"
#include "characters/AnimationFeedback.h"
#include "characters/AttackController.h"
#include "characters/HPController.h"
#include "characters/MeshHandler.h"
#include "characters/OnTakeDamageEffects.h"
#include "characters/RagdollController.h"
#include "core/DefaultStats.h"
#include "core/GameCore.h"
#include "core/LadderSettingsContainer.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "upgrades/Grade.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIHpBar.h"
#include "upgrades/GradeHandler.h"
#include "world/Floor.h"
#include "world/Ladder.h"
#include "world/Level.h"
#include "world/WinLevelCollider.h"

ENGINE_ABSTRACT_COMPONENT(Character, engine::Component) {}
ENGINE_ENUM(CharacterLadderMoveState, "OnFloor", "NearLadder", "OnLadder");
ENGINE_ENUM(CharacterMovingState, "Free", "InAnimation", "Dead");
ENGINE_ENUM(ShootType, "FromEnemy", "FromPlayer");

namespace {
// Characters read their stats from a shared settings container; until a subclass has set it,
// the container defaults stand in.
const DefaultStats& StatsOf(const Character& character) {
    static const DefaultStats defaults;
    return character.defaultStats ? *character.defaultStats : defaults;
}

bool LevelRunning() {
    const Level* level = Level::Instance();
    return level && level->LevelStarted();
}
}  // namespace

Character::Character() = default;
Character::~Character() = default;

engine::SceneObject* Character::EyePoint() { return meshHandler ? meshHandler->EyePoint() : nullptr; }

float Character::HP() { return HPController ? HPController->GetHP() : 0.f; }

void Character::HP(float value) {
    if (!HPController) return;  // no health record before InitHP
    // Only a drop counts as damage; healing or an equal value goes straight to the record. The
    // number shown is the full loss asked for: from 5 to -3 it shows 8.
    if (value < HP()) {
        UIDamageNumbers::Show(*this, HP() - value);
        OnTakeDamage();
    }
    HPController->SetHP(value);
    // Death is recognised by a stored value of exactly 0, so this depends on the health record
    // stopping at 0 instead of going negative.
    if (HPController->GetHP() == 0.f) SetDead();
}

// The on-level grade is 0 here; a subclass overrides the getter to add a bonus on top of the
// shared stats.
float Character::Damage() { return StatsOf(*this).Damage + GetOnLevelAttackGrade(); }

float Character::Speed() { return StatsOf(*this).Speed + GetOnLevelSpeedGrade(); }

// Filters on each call but keeps the stored reference, so a target that was only switched off
// counts again once its object is active.
Character* Character::Target() {
    Character* current = target.get();
    if (current && !current->IsDead() && current->object().activeInHierarchy()) return current;
    return nullptr;
}

void Character::Target(Character* value) {
    target.Reset(value);
    // Clearing the target also ends the attack pose, so callers such as LoseTarget need no second
    // call.
    if (!value && attackController) attackController->StopAttack();
}

// Must run before InitHP, which hands over the bar found here, and after the character has been
// placed, because the current z becomes the depth that Update enforces.
void Character::Init() {
    engine::SceneObject& self = object();
    Collider.Reset(self.GetComponent<engine::BoxCollider>());
    uIHpBar.Reset(self.GetComponentInChildren<UIHpBar>());
    RB.Reset(self.GetComponent<engine::Rigidbody>());
    meshHandler.Reset(self.GetComponentInChildren<MeshHandler>());
    AnimationController.Reset(self.GetComponentInChildren<::AnimationController>());
    if (AnimationController) AnimationController->Init();
    RagdollController.Reset(self.GetComponentInChildren<::RagdollController>());
    if (RagdollController) {
        RagdollController->Init();
        RagdollController->SetRagdollEnabled(false);
    }
    onTakeDamageEffects.Reset(self.GetComponentInChildren<OnTakeDamageEffects>());
    WinLevelCollider.Reset(self.GetComponentInChildren<::WinLevelCollider>());
    if (WinLevelCollider) WinLevelCollider->object().SetActive(false);
    zPos = self.position().z;
}

// Reads the health upgrade once, so a later upgrade counts only after another call, which replaces
// the whole record. With base health 100 and an upgrade value of 20 the maximum is 120; without a
// grade handler it stays 100.
void Character::InitHP() {
    const GradeHandler* grades = GradeHandler::Instance();
    const float healthGrade = grades && grades->PlayerHP() ? grades->PlayerHP()->GetValue() : 0.f;
    const float maxHP = StatsOf(*this).MaxHP + healthGrade;
    HPController = std::make_unique<::HPController>(uIHpBar.get(), maxHP);
}

void Character::Update() {
    CheckEndLevel();
    UpdateFloor();
    const glm::vec3 position = object().position();
    // Undoes any drift in depth, whatever caused it, and writes the position only when there is
    // some.
    if (position.z != zPos) object().SetPosition(glm::vec3(position.x, position.y, zPos));
    if (attackController) attackController->Attack();
}

void Character::CheckEndLevel() {
    if (!WinLevelCollider) return;
    // The marker shows whenever the level is not running, which includes the time before its start
    // and having no level at all.
    const bool show = !LevelRunning();
    if (WinLevelCollider->object().activeSelf() != show) WinLevelCollider->object().SetActive(show);
}

void Character::DropFromLadder() { OnLadderExit(); }

glm::vec3 Character::ChestPosition() const { return object().position() + glm::vec3(0.f, 1.f, 0.f); }

// Stops the animator before the ragdoll takes over, so the two do not both pose the bones. The
// root loses its collider and turns kinematic, so it stays in place while the ragdoll falls. The
// state is set directly because SetAnimStateEnabled can only choose between Free and InAnimation.
bool Character::SetDead() {
    GameAudio::Play(SFXType::Death, GameEffect::DeathPuff, ChestPosition());
    if (AnimationController) AnimationController->SetAnimatorEnabled(false);
    if (Collider) Collider->SetEnabled(false);
    if (RB) RB->SetKinematic(true);
    if (RagdollController) {
        RagdollController->SetColliderEnabled(false);
        RagdollController->SetRagdollEnabled(true);
        RagdollController->AddRagdollForce(glm::vec3(0.f, 1.f, -1.f));  // world up + world back
    }
    CharacterMovingState = ::CharacterMovingState::Dead;
    if (HPController) HPController->HideHP();
    return true;
}

void Character::SetTarget(Character* newTarget) { Target(newTarget); }

void Character::LoseTarget() { Target(nullptr); }

void Character::SetCharacterEnabled(bool enabled) {
    if (meshHandler) meshHandler->object().SetActive(enabled);
}

float Character::GetOnLevelSpeedGrade() { return 0.f; }
float Character::GetOnLevelHealthGrade() { return 0.f; }
float Character::GetOnLevelAttackGrade() { return 0.f; }

void Character::OnTakeDamage() {
    if (onTakeDamageEffects) onTakeDamageEffects->Play();
    GameAudio::Play(SFXType::Hit, GameEffect::HitSpark, ChestPosition());
}

void Character::LadderTriggerEnter(::Ladder* ladder) {
    Ladder.Reset(ladder);
    MoveState = CharacterLadderMoveState::NearLadder;
}

void Character::LadderTriggerExit() {
    Ladder.Reset();
    MoveState = CharacterLadderMoveState::OnFloor;
}

// Takes x and y from the ladder but keeps the character's own z, so the glide does not fight the
// depth rule in Update. Ladder must be set; both callers check it first.
glm::vec3 Character::LadderPoint(float persent) const {
    return glm::vec3(Ladder->HorizontalPosition(), Ladder->GetYInterpolatedPosition(persent), object().position().z);
}

void Character::LadderEnter() {
    if (!Ladder) return;
    const glm::vec3 point = LadderPoint(Ladder->GetLadderEnteringPersent(object()));
    // Switches colliders and gravity off before the glide starts, so physics does not hold the
    // character back on its way to the ladder.
    OnLadderEnter();
    if (meshHandler) meshHandler->LookAtLadder();
    StartRoutine(LadderEnteringExitingAnimation(point, GameCore::LadderSettings().EnteringExitingTime));
}

void Character::LadderExit() {
    if (!Ladder) return;
    const glm::vec3 point = LadderPoint(Ladder->GetLadderExitingPersent(object()));
    OnLadderExit();
    StartRoutine(LadderEnteringExitingAnimation(point, GameCore::LadderSettings().EnteringExitingTime));
}

void Character::OnLadderEnter() {
    MoveState = CharacterLadderMoveState::OnLadder;
    if (Collider) Collider->SetEnabled(false);
    if (Ladder) Ladder->EnabledCollider(false);
    EnabledKinematic(true);
    if (AnimationController) AnimationController->EnterLadder();
}

void Character::OnLadderExit() {
    // Goes back to NearLadder, not OnFloor, because the ladder reference is still held;
    // LadderTriggerExit clears both.
    MoveState = CharacterLadderMoveState::NearLadder;
    if (Collider) Collider->SetEnabled(true);
    if (Ladder) Ladder->EnabledCollider(true);
    EnabledKinematic(false);
    if (AnimationController) AnimationController->ExitLadder();
}

bool Character::InLadderBorder() {
    return Ladder && Ladder->InBorder(Ladder->GetVerticalPersent(object().position().y));
}

engine::Routine Character::LadderEnteringExitingAnimation(glm::vec3 targetPosition, float time) {
    // InAnimation makes Controller skip its movement step and CombatTrigger skip its attacks until
    // the glide ends.
    StartAnimation();
    float elapsed = 0.f;
    while (elapsed < time) {
        const glm::vec3 position = object().position();
        // With time 0.25 and 0.1 s frames the fractions are 0, 0.1 and 0.2, which leaves 0.9 * 0.8
        // = 72% of the distance to the snap below. A time of 0 skips the loop and snaps at once.
        object().SetPosition(position + (targetPosition - position) * std::clamp(elapsed, 0.f, 1.f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    object().SetPosition(targetPosition);
    ExitAnimation();
}

void Character::SetAnimStateEnabled(bool enabled) {
    if (IsDown()) return;
    CharacterMovingState = enabled ? ::CharacterMovingState::InAnimation : ::CharacterMovingState::Free;
}

void Character::EnabledKinematic(bool enabled) {
    if (!RB) return;
    RB->useGravity = !enabled;
    RB->SetKinematic(enabled);
}

void Character::UpdateFloor() {
    Level* level = Level::Instance();
    floor.Reset(level ? level->GetNearestFloor(*this) : nullptr);
}

::Floor* Character::Floor() {
    // The lookup runs only when no floor is held, for example when asked before the first Update.
    if (::Floor* current = floor.get()) return current;
    UpdateFloor();
    return floor.get();
}

void Character::Attack(Character* newTarget) {
    Target(newTarget);
    if (attackController) attackController->Attack();
}

void Character::AddHP(float amount) {
    if (HPController) HPController->AddHP(amount);
}

void Character::Win() {
    if (AnimationController) AnimationController->Dance();
    if (HPController) HPController->HideHP();
}

// Facing belongs to the body model, not the root, so this reads the model and SetRotation turns
// only the model.
glm::quat Character::CopyRotation() { return meshHandler ? meshHandler->object().rotation() : object().rotation(); }

void Character::SetRotation(const glm::quat& rotation) {
    if (meshHandler) meshHandler->object().SetRotation(rotation);
}

void Character::BindAnimationFeedback() {
    animationFeedback.Reset(object().GetComponentInChildren<AnimationFeedback>());
    // Hands over a plain pointer, so attackController must be created first, and replacing it
    // later requires another call here.
    if (animationFeedback) animationFeedback->Init(attackController.get());
}
