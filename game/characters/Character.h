#pragma once
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

class AnimationController;
class AnimationFeedback;
class AttackController;
class Floor;
class HPController;
class Ladder;
class MeshHandler;
class OnTakeDamageEffects;
class RagdollController;
class UIHpBar;
class WinLevelCollider;
struct DefaultStats;

enum class CharacterLadderMoveState { OnFloor = 0, NearLadder = 1, OnLadder = 2 };
enum class CharacterMovingState { Free = 0, InAnimation = 1, Dead = 2 };
enum class ShootType { FromEnemy = 0, FromPlayer = 1 };

// What every living figure of a level shares: health, attack, target, ladder and moving states,
// its floor, its fixed depth, death into a ragdoll and the win dance. A separate controller
// component on the same object moves it.
//
// Several members carry the name of their own type (RagdollController, HPController, Ladder,
// ...); inside this class and its subclasses name those types with a leading "::".
class Character : public engine::Component {
public:
    Character();
    ~Character() override;

    engine::Ref<MeshHandler> meshHandler;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<::WinLevelCollider> WinLevelCollider;
    engine::Ref<engine::Rigidbody> RB;
    CharacterLadderMoveState MoveState = CharacterLadderMoveState::OnFloor;
    ::CharacterMovingState CharacterMovingState = ::CharacterMovingState::Free;
    engine::Ref<UIHpBar> uIHpBar;
    engine::Ref<Character> target;
    engine::Ref<::RagdollController> RagdollController;
    std::unique_ptr<::HPController> HPController;
    engine::Ref<AnimationFeedback> animationFeedback;
    engine::Ref<OnTakeDamageEffects> onTakeDamageEffects;
    engine::Ref<::Ladder> Ladder;
    engine::Ref<::Floor> floor;
    engine::Ref<::AnimationController> AnimationController;
    const DefaultStats* defaultStats = nullptr;  // shared container of the settings, not a copy
    std::unique_ptr<::AttackController> attackController;
    float zPos = 0.f;

    // Virtual operations, in slot order.
    virtual engine::SceneObject* EyePoint();
    virtual float HP();
    virtual void HP(float value);
    virtual float Damage();
    virtual float Speed();
    virtual Character* Target();
    virtual void Target(Character* value);
    virtual void Init();
    virtual void CreateAttackController() = 0;
    virtual void InitHP();
    virtual void CheckEndLevel();
    virtual void DropFromLadder();
    virtual bool SetDead();
    // Where hits, deaths and coins show: a metre above the feet.
    glm::vec3 ChestPosition() const;
    virtual void SetTarget(Character* newTarget);
    virtual void LoseTarget();
    virtual void SetCharacterEnabled(bool enabled);
    virtual float GetOnLevelSpeedGrade();
    virtual float GetOnLevelHealthGrade();
    virtual float GetOnLevelAttackGrade();
    virtual void OnTakeDamage();

    // Ladders.
    void LadderTriggerEnter(::Ladder* ladder);
    void LadderTriggerExit();
    void LadderEnter();
    void LadderExit();
    void OnLadderEnter();
    void OnLadderExit();
    bool InLadderBorder();
    bool IsNearLadder() const { return MoveState == CharacterLadderMoveState::NearLadder; }
    bool IsOnLadder() const { return MoveState == CharacterLadderMoveState::OnLadder; }

    // Moving state. Only SetDead leads into Dead and nothing leads out: a ladder step, a pipe
    // ride or a wake-up that ends while the character is down leaves it down.
    void StartAnimation() { SetAnimStateEnabled(true); }
    void ExitAnimation() { SetAnimStateEnabled(false); }
    bool IsOnAnim() const { return CharacterMovingState == ::CharacterMovingState::InAnimation; }
    bool IsCharacterFree() const { return CharacterMovingState == ::CharacterMovingState::Free; }
    bool IsDead() const { return CharacterMovingState == ::CharacterMovingState::Dead; }
    void SetAnimStateEnabled(bool enabled);

    void EnabledKinematic(bool enabled);
    void UpdateFloor();
    ::Floor* Floor();
    void Attack(Character* newTarget);
    void AddHP(float amount);
    void Win();
    glm::quat CopyRotation();
    void SetRotation(const glm::quat& rotation);

protected:
    // Dead, or lying until it gets up by itself; the moving state is left alone meanwhile.
    virtual bool IsDown() const { return IsDead(); }
    // Base per-frame update: end-of-level marker, floor, depth keeping, attack.
    void Update() override;

    // Moves to targetPosition; the fraction applied per frame is the elapsed time itself
    // (not elapsed / time), so the final snap does most of a short move.
    engine::Routine LadderEnteringExitingAnimation(glm::vec3 targetPosition, float time);
    // Finds the first AnimationFeedback among the children and hands it the attack controller;
    // every CreateAttackController ends with this.
    void BindAnimationFeedback();

private:
    glm::vec3 LadderPoint(float persent) const;
};
