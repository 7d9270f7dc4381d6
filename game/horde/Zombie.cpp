/*
 * Runs one horde member from set-up to death. Init gathers the child components and builds the
 * attack controller; after that the zombie's movement controller supplies the target, and speed
 * and reach are limited here. SetDead splits into a fall that ends in getting up and a final death
 * that tells the horde handler at once and switches the body off later. The timed parts are
 * routines, so the state and flags set before a routine starts must hold until it resumes.
 */
#include "horde/Zombie.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "characters/AnimationController.h"
#include "characters/AttackController.h"
#include "characters/CombatTrigger.h"
#include "characters/HPController.h"
#include "characters/Player.h"
#include "characters/RagdollController.h"
#include "characters/ZombieMeshController.h"
#include "core/GameCore.h"
#include "core/ZombieSettingsContainter.h"
#include "animation/DOAnimation.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "horde/ZombieBones.h"
#include "horde/ZombieController.h"
#include "horde/ZombieHandler.h"
#include "horde/ZombieTrigger.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/OnLevelGrades.h"

ENGINE_COMPONENT(Zombie, Character) {
    t.Field("OnDeadAnin", &Zombie::OnDeadAnin);
    t.Field("onRespawnParticles", &Zombie::onRespawnParticles);
    t.Field("bigZombie", &Zombie::bigZombie);
}
ENGINE_METHOD(Zombie, SpawnAnimation);

namespace {
constexpr float kJumpReach = 6.f;      // beyond this x distance the jump flag is left as it is
constexpr float kJumpDistance = 3.5f;  // farther than this the zombie leaps at its target
constexpr float kFallenTime = 2.f;     // a big zombie lies this long before getting up
constexpr float kBodyOffTime = 2.f;    // a dead zombie's body stays this long
constexpr float kWakeUpTime = 3.9f;

// Looked up on each call rather than kept; null while there is no grade handler, which the callers
// turn into a grade of 0.
const OnLevelGrades* CurrentGrades() {
    GradeHandler* grades = GradeHandler::Instance();
    return grades ? &grades->OnLevelGrades : nullptr;
}
}  // namespace

const ZombieSettingsContainter& Zombie::ZombieSettings() const { return GameCore::ZombieSettings(); }
// Spaces the followers out by their place: with NearToPlayer at 0.5, zombie 1 stops 0.5 from the
// player and zombie 3 stops 1.5 away.
float Zombie::NearPosition() const { return ZombieSettings().NearToPlayer * static_cast<float>(Number); }
float Zombie::NearAttack() const { return ZombieSettings().NearToPlayer; }
float Zombie::SpeedToEnemy() const { return ZombieSettings().SpeedToEnemy; }

// The base speed capped at the player's, so that followers cannot outrun the one they follow.
// Without a player the base speed stands. tempSpeed keeps the last result.
float Zombie::Speed() {
    tempSpeed = Character::Speed();
    if (Player* player = Player::Instance()) {
        const float playerSpeed = player->Speed();
        if (tempSpeed > playerSpeed) tempSpeed = playerSpeed;
    }
    return tempSpeed;
}

// The controller has already dropped a dead or inactive target; this adds the reach test, on the
// full distance and not just x. An enemy 2.5 units away is still walked towards but is no target
// here.
Character* Zombie::Target() {
    const ::ZombieController* controller = ZombieController.get();
    Character* aiTarget = controller ? controller->AITarget() : nullptr;
    if (!aiTarget) return nullptr;
    return glm::distance(aiTarget->object().position(), object().position()) <= kTargetReach ? aiTarget : nullptr;
}

// Assigning has no effect: the getter works the target out from the controller on each call.
void Zombie::Target(Character*) {}

void Zombie::Init() {
    Character::Init();
    zombieTrigger.Reset(object().GetComponentInChildren<ZombieTrigger>());
    if (zombieTrigger) zombieTrigger->Init(this);
    combatTrigger.Reset(object().GetComponentInChildren<CombatTrigger>());
    if (combatTrigger) combatTrigger->Character.Reset(this);
    ZombieController.Reset(GetComponent<::ZombieController>());
    if (ZombieController) ZombieController->Init(*this);
    // Must be set before CreateAttackController, which hands the pointer on to the attack
    // controller.
    defaultStats = &ZombieSettings().defaultStats;
    InitHP();
    zombieBones.Reset(object().GetComponentInChildren<ZombieBones>());
    if (zombieBones) zombieBones->Init();
    meshController.Reset(object().GetComponentInChildren<ZombieMeshController>());
    CreateAttackController();
}

void Zombie::CreateAttackController() {
    attackController = std::make_unique<AttackController>(defaultStats, this);
    BindAnimationFeedback();
}

bool Zombie::IsDown() const { return fallen_ || Character::IsDown(); }

// Returns true on each path, also when the zombie is already dead and nothing is done. The big
// zombie's branch does not reach the base SetDead or the horde handler, so its place in the horde
// is kept.
bool Zombie::SetDead() {
    if (bigZombie) {
        // The extra life: the body falls, lies a while and gets up; the zombie stays in the horde.
        bigZombie = false;
        // Keeps IsDown true until getUp clears it, since the zombie is not dead while it lies
        // there.
        fallen_ = true;
        if (HPController) HPController->RespawnHP();
        if (RagdollController) {
            RagdollController->SetColliderEnabled(false);
            RagdollController->SetRagdollEnabled(true);
        }
        if (AnimationController) AnimationController->SetAnimatorEnabled(false);
        CharacterMovingState = ::CharacterMovingState::InAnimation;
        StartRoutine(RespawnHP());
        if (HPController) HPController->HideHP();
    } else if (!IsDead()) {
        // Dead first, so that the count update below leaves it out.
        CharacterMovingState = ::CharacterMovingState::Dead;
        // The handler rebuilds its list now, so the zombies behind this one move up without
        // waiting for the body to vanish.
        if (ZombieHandler* handler = ZombieHandler::Instance()) handler->ZombieDeath(*this);
        if (OnDeadAnin) OnDeadAnin->PlayAnim();
        StartRoutine(DeathRoutine());
        Character::SetDead();
    }
    return true;
}

engine::Routine Zombie::RespawnHP() {
    co_await engine::WaitSeconds{kFallenTime};
    // The tween may finish after the zombie is gone, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<Zombie> self(this);
    auto getUp = [self] {
        Zombie* zombie = self.get();
        if (!zombie) return;
        if (zombie->AnimationController) zombie->AnimationController->SetAnimatorEnabled(true);
        if (zombie->HPController) zombie->HPController->ShowHP();
        if (zombie->RagdollController) zombie->RagdollController->SetRagdollEnabled(false);
        for (auto& particles : zombie->onRespawnParticles)
            if (particles) particles->Play();
        // Undoes the growth of SetBigZombie: a scale of 1 went to 1.2 and returns to 1, up to
        // rounding.
        zombie->ScaleBody(1.f / kBigScale);
        zombie->fallen_ = false;
        // Checked first because the state may have changed while the zombie lay there; a different
        // state is left alone.
        if (zombie->IsOnAnim()) zombie->ExitAnimation();
    };
    // With bones listed, getUp waits for the 0.3 s tween back to the rest pose, about 2.3 s after
    // the fall. The animator stays off until then, so it does not pose the bones during the tween.
    if (zombieBones && !zombieBones->transforms.empty()) zombieBones->RespawnPositions().OnComplete(getUp);
    else getUp();
}

engine::Routine Zombie::DeathRoutine() {
    co_await engine::WaitSeconds{kBodyOffTime};
    object().SetActive(false);  // never destroyed: the body stays, inactive, under the level
    if (ZombieHandler* handler = ZombieHandler::Instance()) handler->UpdateZombieCount();
}

// Marks the zombie dead without telling the handler or starting DeathRoutine. The horde list drops
// it at its next rebuild, and the body is not switched off from here.
void Zombie::SetBuildingAnim() {
    CharacterMovingState = ::CharacterMovingState::Dead;
    if (RagdollController) {
        RagdollController->SetRagdollEnabled(false);
        RagdollController->SetColliderEnabled(false);
    }
    if (AnimationController) AnimationController->SetAnimatorEnabled(false);
}

void Zombie::SetBigZombie(float chance) {
    // The comparison is strict: a chance of 0.3 wins against a drawn 0.2 but not against 0.3, and
    // a chance of 0 loses to a drawn 0.
    if (chance > engine::Random::Global().Value()) {
        ScaleBody(kBigScale);
        bigZombie = true;
    }
}

// Multiplies the current scale of the object carrying the ragdoll controller, so each growth needs
// its own inverse call. Without that controller the size does not change.
void Zombie::ScaleBody(float factor) {
    if (!RagdollController) return;
    engine::SceneObject& body = RagdollController->object();
    body.SetLocalScale(body.localScale() * factor);
}

void Zombie::JumpForce(const engine::SceneObject& target) {
    // Measured along x only. At 5 units the jump flag is set, at 2 it is cleared, and at 7 the
    // method returns and leaves it as it was.
    const float distance = std::abs(target.position().x - object().position().x);
    if (distance > kJumpReach || !meshController) return;
    meshController->Jump(distance > kJumpDistance);
}

void Zombie::Disablejump() {
    if (ZombieMeshController* mesh = meshController.get()) mesh->Jump(false);
}

void Zombie::SpawnAnimation() { StartRoutine(AnimationWakeUp()); }

// StartAnimation and ExitAnimation bracket the 3.9 s wait; the movement controller does not steer
// a zombie that is in an animation.
engine::Routine Zombie::AnimationWakeUp() {
    if (meshController) meshController->StartSpawnAnimation();
    StartAnimation();
    co_await engine::WaitSeconds{kWakeUpTime};
    if (meshController) meshController->EndSpawnAnimation();
    ExitAnimation();
}

float Zombie::GetOnLevelSpeedGrade() {
    const OnLevelGrades* grades = CurrentGrades();
    return grades ? grades->ZombieSpeed : 0.f;
}

float Zombie::GetOnLevelHealthGrade() {
    const OnLevelGrades* grades = CurrentGrades();
    return grades ? grades->ZombieHealth : 0.f;
}

float Zombie::GetOnLevelAttackGrade() {
    const OnLevelGrades* grades = CurrentGrades();
    return grades ? grades->ZombieAttack : 0.f;
}
