#pragma once
#include "characters/AttackController.h"

// The player attacks only what lies in front of its body (within 90 degrees) and within
// the attack range; it never turns towards a target by itself.
class PlayerAttackController : public AttackController {
public:
    using AttackController::AttackController;

    void Attack() override;
    void Update() override;
    void DamageFrame() override;

private:
    bool TargetInFront();
};
