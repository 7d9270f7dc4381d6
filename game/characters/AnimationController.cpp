#include "characters/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "world/Level.h"

ENGINE_ABSTRACT_COMPONENT(AnimationController, engine::Component) {}

int AnimationController::Hash(const std::string& name) const { return engine::Animator::StringToHash(name); }

void AnimationController::Init() {
    _animator.Reset(object().GetComponentInChildren<engine::Animator>());
    attackId_ = Hash(Attack);
    moveId_ = Hash(Move);
    climbId_ = Hash(Climb);
    deadId_ = Hash(Dead);
    speedId_ = Hash(Speed);
    if (Level* level = Level::Instance())
        level->OnPause.AddListener(handle(), [this](bool paused) { SetSpeed(paused); });
}

void AnimationController::SetBool(int id, bool value) {
    if (_animator) _animator->SetBool(id, value);
}

void AnimationController::SetMoveAnimation() { SetBool(moveId_, true); }
void AnimationController::SetIdleAnimation() { SetBool(moveId_, false); }

void AnimationController::SetLadderAnimation(float axis) {
    if (_animator) _animator->speed = axis != 0.f ? 1.f : 0.f;
}

void AnimationController::EnterLadder() { SetBool(climbId_, true); }
void AnimationController::ExitLadder() { SetBool(climbId_, false); }
void AnimationController::SetAttackAnimation() { SetBool(attackId_, true); }
void AnimationController::StopAttackAnimation() { SetBool(attackId_, false); }

void AnimationController::SetDead() {
    if (_animator) _animator->SetTrigger(deadId_);
}

void AnimationController::Dance() {
    if (_animator) _animator->Play("Dance");
}

void AnimationController::SetAnimatorEnabled(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

void AnimationController::SetSpeed(bool pause) {
    if (_animator) _animator->SetFloat(speedId_, pause ? 0.f : 1.f);
}
