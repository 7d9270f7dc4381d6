#pragma once
#include "engine/scene/Ref.h"

class Character;
struct DefaultStats;

// Per-character melee logic: switches the attack pose on while the target may be attacked;
// the hit itself lands at the attack clip's hit frame (DamageFrame), never on a timer.
class AttackController {
public:
    AttackController(const DefaultStats* stats, Character* character);
    virtual ~AttackController() = default;

    const DefaultStats* stats;  // kept with the controller, not read
    engine::Ref<Character> character;

    virtual void Attack();
    // The per-frame step.
    virtual void Update();
    // True beyond 4 units between target and attacker.
    virtual bool MaxDistanceToTarget();
    virtual void StopAttack();
    virtual void DamageFrame();

    bool CantAttack();
    Character* Target();

    static constexpr float kMaxDistanceToTarget = 4.0f;
};
