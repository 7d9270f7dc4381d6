/*
 * Translates character states into animator parameters. Init must run first: it finds the animator
 * among the children, turns parameter names into ids and subscribes to the level's pause event.
 * Move, climb and attack go through SetBool, which skips writes that change nothing; the other
 * calls reach the animator directly and do nothing without one.
 */
#include "characters/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Reflect.h"
#include "world/Level.h"

ENGINE_ABSTRACT_COMPONENT(AnimationController, engine::Component) {}

int AnimationController::Hash(const std::string& name) const { return engine::Animator::StringToHash(name); }

void AnimationController::Init() {
    _animator.Reset(object().GetComponentInChildren<engine::Animator>());
    Bind(attack_, Attack);
    Bind(move_, Move);
    Bind(climb_, Climb);
    deadId_ = Hash(Dead);
    speedId_ = Hash(Speed);
    if (Level* level = Level::Instance())
        level->OnPause.AddListener(handle(), [this](bool paused) { SetSpeed(paused); });
}

void AnimationController::Bind(BoolParameter& parameter, const std::string& name) const {
    parameter.id = Hash(name);
    // Minus one matches neither false (0) nor true (1), so the first write goes through.
    parameter.written = -1;
    const engine::Animator* animator = _animator.get();
    const engine::AnimatorController* machine = animator ? animator->controller.get() : nullptr;
    const int index = machine ? machine->FindParameter(parameter.id) : -1;
    // Only a parameter the controller really has as a Bool is remembered; for others each write is
    // passed on to the animator.
    parameter.cached = index >= 0 && machine->parameters[index].kind == engine::AnimatorParameterKind::Bool;
}

// Relies on being the only writer of these parameters: if other code changed one on the animator,
// the next write of the remembered value would be skipped.
void AnimationController::SetBool(BoolParameter& parameter, bool value) {
    // The remembered value first: most writes are skipped there, without the animator's look-up.
    if (parameter.written == static_cast<int8_t>(value)) return;
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->SetBool(parameter.id, value);
    if (parameter.cached) parameter.written = static_cast<int8_t>(value);
}

void AnimationController::SetMoveAnimation() { SetBool(move_, true); }
void AnimationController::SetIdleAnimation() { SetBool(move_, false); }

void AnimationController::SetLadderAnimation(float axis) {
    // Sets the speed of the whole animator: with no climbing input the pose freezes, and input in
    // either direction plays it forwards at normal speed.
    if (engine::Animator* animator = _animator.get()) animator->speed = axis != 0.f ? 1.f : 0.f;
}

void AnimationController::EnterLadder() { SetBool(climb_, true); }
void AnimationController::ExitLadder() { SetBool(climb_, false); }
void AnimationController::SetAttackAnimation() { SetBool(attack_, true); }
void AnimationController::StopAttackAnimation() { SetBool(attack_, false); }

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
    // Pausing writes 0 to a float parameter and leaves the animator's own speed, used for ladders,
    // untouched.
    if (_animator) _animator->SetFloat(speedId_, pause ? 0.f : 1.f);
}
