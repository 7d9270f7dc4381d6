/*
 * Shows or drops the attack pose according to the target's state and range, and applies damage
 * only when the clip's hit event arrives. It stores no target: each check asks the character
 * again, so a target that died or was switched off since the last frame drops out by itself.
 */
#include "characters/AttackController.h"

#include <glm/geometric.hpp>

#include "characters/AnimationController.h"
#include "characters/Character.h"

AttackController::AttackController(const DefaultStats* stats, Character* character)
    : stats(stats), character(character) {}

Character* AttackController::Target() {
    Character* attacker = character.get();
    return attacker ? attacker->Target() : nullptr;
}

bool AttackController::CantAttack() {
    Character* target = Target();
    if (!target || target->IsDead()) return true;
    return MaxDistanceToTarget();
}

bool AttackController::MaxDistanceToTarget() {
    Character* target = Target();
    Character* attacker = character.get();
    // A missing side counts as out of range.
    if (!target || !attacker) return true;
    return glm::distance(target->object().position(), attacker->object().position()) > kMaxDistanceToTarget;
}

void AttackController::Attack() {
    if (CantAttack()) StopAttack();
    else if (character->AnimationController) character->AnimationController->SetAttackAnimation();
}

void AttackController::Update() { Attack(); }

void AttackController::StopAttack() {
    Character* attacker = character.get();
    if (!attacker) return;
    if (::AnimationController* animation = attacker->AnimationController.get()) animation->StopAttackAnimation();
}

void AttackController::DamageFrame() {
    if (!character) return;
    if (Character* target = Target(); target && !target->IsDead()) {
        target->HP(target->HP() - character->Damage());
        // Looked up again because the HP change may have killed the target, and Target() then
        // gives null. A survivor keeps the pose and stays targeted.
        Character* after = Target();
        if (after && !after->IsDead()) return;
    }
    StopAttack();
    character->Target(nullptr);
}
