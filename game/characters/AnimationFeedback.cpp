/*
 * Passes the attack clip's hit event on to the attack controller, then plays the optional particle
 * effect; without a controller no damage is dealt, but the effect still plays.
 */
#include "characters/AnimationFeedback.h"

#include "characters/AttackController.h"
#include "engine/assets/Reflect.h"
#include "engine/render/ParticleSystem.h"

ENGINE_COMPONENT(AnimationFeedback, engine::Component) { t.Field("onAttack", &AnimationFeedback::onAttack); }
ENGINE_METHOD(AnimationFeedback, Attack);
ENGINE_COMPONENT(PlayerAnimationFeedback, AnimationFeedback) {}
ENGINE_COMPONENT(ZombieAnimationFeedback, AnimationFeedback) {}

void AnimationFeedback::Init(AttackController* controller) { attackController = controller; }

void AnimationFeedback::Attack() {
    if (attackController) attackController->DamageFrame();
    if (onAttack) onAttack->Play();
}
