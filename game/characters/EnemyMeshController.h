#pragma once
#include "characters/AnimationController.h"

// An enemy's animation parameters: the shared set plus the shooting pose (the attack stance of
// the big enemy), which stopping the attack also clears.
class EnemyMeshController : public AnimationController {
public:
    std::string Shoot = "Shooting";

    void Init() override;
    void StopAttackAnimation() override;
    void SetShooting();
    void LoseTarget();

private:
    BoolParameter shoot_;
};
