#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

// Sets the named parameters of a character's animation state machine; the game logic never
// touches the model otherwise. Parameter names are hashed once, at Init.
class AnimationController : public engine::Component {
public:
    std::string Attack = "Attack";   // bool: melee attack pose
    std::string Move = "Walking";    // bool: walking pose
    std::string Climb = "Climbing";  // bool: climbing pose
    std::string Dead = "Dead";       // trigger
    std::string Speed = "Speed";     // float: 1 while running unpaused, 0 while paused

    engine::Animator* animator() const { return _animator.get(); }

    virtual void Init();
    virtual void SetMoveAnimation();
    virtual void SetIdleAnimation();
    virtual void SetLadderAnimation(float axis);
    virtual void EnterLadder();
    virtual void ExitLadder();
    virtual void SetAttackAnimation();
    virtual void StopAttackAnimation();
    virtual void SetDead();
    virtual void Dance();

    void SetAnimatorEnabled(bool enabled);
    void SetSpeed(bool pause);

protected:
    void SetBool(int id, bool value);
    int Hash(const std::string& name) const;

    engine::Ref<engine::Animator> _animator;
    int attackId_ = 0, moveId_ = 0, climbId_ = 0, deadId_ = 0, speedId_ = 0;
};
