/*
 * Ties a guard's parts together: Init finds its trigger and controllers, then builds its health
 * and attack. The sight trigger or a hit sets the target and the SeeEnemy state, which
 * EnemyController reads to choose between patrol and aiming. Aim runs the timer that ReadyToFire
 * tests, and an empty target resets state, alert mark and timer together. SetDead leaves the body
 * lying as a trigger, and StartRespawnAnimation later swaps it for a zombie.
 */
#include "enemies/Enemy.h"

#include <string>

#include "animation/DoSequenceJoin.h"
#include "audio/GameAudio.h"
#include "characters/AnimationController.h"
#include "characters/EnemyMeshController.h"
#include "characters/HPController.h"
#include "characters/Player.h"
#include "characters/RagdollController.h"
#include "core/EnemySettingsContainer.h"
#include "core/GameCore.h"
#include "core/HapticManager.h"
#include "enemies/BulletShoot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyTrigger.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "world/Level.h"

ENGINE_ENUM(EnemyState, "Walking", "SeeEnemy");
ENGINE_COMPONENT(Enemy, Character) {
    t.Field("bulletTemplate", &Enemy::bulletTemplate);
    t.Field("bulletShot", &Enemy::bulletShot);
    t.Field("bulletSpawnPoint", &Enemy::bulletSpawnPoint);
    t.Field("deathAnim", &Enemy::deathAnim);
    t.Field("XPPerUnit", &Enemy::XPPerUnit);
    t.Field("xpText", &Enemy::xpText);
    t.Field("alertMark", &Enemy::alertMark);
}

const EnemySettingsContainer& Enemy::Settings() const { return GameCore::EnemySettingsContainer(); }

engine::SceneObject* Enemy::EyePoint() { return bulletSpawnPoint.get(); }

void Enemy::HP(float value) {
    // Compared before the base setter runs, while HP() still gives the old value: 50 to 40 pulses,
    // 40 to 50 does not.
    if (value < HP()) HapticManager::HapticLight();
    Character::HP(value);
}

// Reading has a side effect: when the base has no target, the state returns to Walking and the
// mark and aim are cleared, so a caller that gets null can simply return.
Character* Enemy::Target() {
    Character* current = Character::Target();
    if (!current) {
        _state = EnemyState::Walking;
        SetAlert(false);
    }
    return current;
}

void Enemy::Target(Character* value) {
    Character::Target(value);
    // Asks the base what it now holds instead of testing the argument, so the state follows the
    // stored target.
    if (!Character::Target()) {
        _state = EnemyState::Walking;
        SetAlert(false);
    }
}

bool Enemy::InCameraView() const {
    const engine::Camera* camera = engine::Camera::main();
    return !camera || camera->InView(ChestPosition(), kViewMargin);
}

void Enemy::Aim(float deltaTime) {
    SetAlert(true);
    // Two 0.25 s frames in view reach kAimTime (0.5); a single frame out of view puts the timer
    // back to 0.
    aimTime = InCameraView() ? aimTime + deltaTime : 0.f;
}

void Enemy::SetAlert(bool alert) {
    if (!alert) aimTime = 0.f;
    // SetActive is called just on a change, because aiming asks for the mark every frame.
    if (alertMark && alertMark->activeSelf() != alert) alertMark->SetActive(alert);
}

void Enemy::Init() {
    Character::Init();
    if (xpText) xpText->text = std::to_string(XPPerUnit) + " XP";
    enemyTrigger.Reset(object().GetComponentInChildren<EnemyTrigger>());
    enemyController.Reset(object().GetComponentInChildren<::EnemyController>());
    if (enemyController) enemyController->Init(*this);
    if (enemyTrigger) enemyTrigger->Init(this);
    // InitHP reads MaxHP through this pointer, so it must be set first.
    defaultStats = &Settings().defaultStats;
    InitHP();
    EnemyAnimationController.Reset(object().GetComponentInChildren<EnemyMeshController>());
    // Virtual: BigEnemy builds its melee attack at this point instead of the shooting one.
    CreateAttackController();
}

void Enemy::InitHP() { HPController = std::make_unique<::HPController>(uIHpBar.get(), defaultStats->MaxHP); }

void Enemy::CreateAttackController() {
    attackController = std::make_unique<BulletShoot>(this, bulletTemplate, &Settings().defaultStats, bulletShot.get());
    BindAnimationFeedback();
}

void Enemy::Update() {
    if (!IsCharacterFree()) return;
    if (attackController) attackController->Attack();
    Character::Update();
}

bool Enemy::SetDead() {
    // Refused during an animation or once dead, so the level's EnemyDeath and the death effects
    // are not repeated for one body. False tells the caller that nothing was changed.
    if (IsOnAnim() || IsDead()) return false;
    CharacterMovingState = ::CharacterMovingState::Dead;
    GameAudio::Play(SFXType::Death, GameEffect::DeathPuff, ChestPosition());
    if (Level* level = Level::Instance()) level->EnemyDeath(*this);
    // The body stays where it fell, as a trigger the combat volumes can still touch.
    if (RagdollController) RagdollController->SetRagdollEnabled(true);
    // Ragdoll and animator would both pose the body, so one goes off as the other comes on.
    if (AnimationController) AnimationController->SetAnimatorEnabled(false);
    if (Collider) Collider->isTrigger = true;
    if (RB) RB->SetKinematic(true);
    if (HPController) {
        HPController->HideHP();
        HPController->SetRespawnIconEnabled(true);
    }
    SetAlert(false);
    if (deathAnim) deathAnim->PlayAnim();
    return true;
}

// A null argument still sets SeeEnemy; the next Target() read that finds no target restores
// Walking.
void Enemy::SetTarget(Character* newTarget) {
    Character::SetTarget(newTarget);
    _state = EnemyState::SeeEnemy;
}

void Enemy::LoseTarget() {
    Character::LoseTarget();
    _state = EnemyState::Walking;
    SetAlert(false);
}

// A hit turns the guard on the player whoever dealt it, even outside the sight trigger. If the
// player is on another floor, ShootingStep drops the target again.
void Enemy::OnTakeDamage() {
    SetTarget(Player::Instance());
    Character::OnTakeDamage();
}

void Enemy::StartRespawnAnimation() {
    // The flag is raised before the routine starts, so several requests for the same body raise
    // one zombie.
    if (respawnRoutine) return;
    respawnRoutine = true;
    StartRoutine(DeathAnimation());
}

engine::Routine Enemy::DeathAnimation() {
    if (HPController) HPController->SetRespawnIconEnabled(false);
    EnabledKinematic(true);
    co_await engine::WaitSeconds{kRiseDelay};
    // The level gets the enemy while its object is still active. Deactivation comes last because
    // it stops this routine, and the flag is cleared before it.
    if (Level* level = Level::Instance()) level->SpawnZombie(*this);
    respawnRoutine = false;
    object().SetActive(false);
}

void Enemy::OnDisable() {
    // Deactivation stops the rise routine; it no longer counts as running.
    respawnRoutine = false;
}
