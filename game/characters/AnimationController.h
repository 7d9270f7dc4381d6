#pragma once
#include <cstdint>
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
    // A bool of the state machine and the value this controller last wrote to it. A walking
    // horde writes most of them every frame with the value they already hold, so a write that
    // would change nothing is skipped. That is exact because only the controller writes these
    // parameters and a character's state machine is never swapped; a parameter the asset does
    // not declare as a bool (a trigger, which the machine clears itself) is always written.
    struct BoolParameter {
        int id = 0;
        bool cached = false;  // a bool of the state machine: what was written is what it holds
        int8_t written = -1;  // the value last written; -1 before the first write
    };

    // Hashes name and learns whether the state machine holds it as a bool; forgets the value.
    void Bind(BoolParameter& parameter, const std::string& name) const;
    void SetBool(BoolParameter& parameter, bool value);
    int Hash(const std::string& name) const;

    engine::Ref<engine::Animator> _animator;
    BoolParameter attack_, move_, climb_;
    int deadId_ = 0, speedId_ = 0;
};
