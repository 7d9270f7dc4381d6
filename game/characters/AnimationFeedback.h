#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}
class AttackController;

// Sits on the animated model: the attack clip's hit-frame event calls Attack(), the only place
// melee damage is dealt.
class AnimationFeedback : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> onAttack;  // optional
    AttackController* attackController = nullptr;  // owned by the character above this object

    virtual void Init(AttackController* controller);
    virtual void Attack();
};

class PlayerAnimationFeedback : public AnimationFeedback {};
class ZombieAnimationFeedback : public AnimationFeedback {};
