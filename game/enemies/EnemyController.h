#pragma once
#include "characters/Controller.h"

class Enemy;
class EnemyWayPointHandler;

// Walks its enemy between two waypoints and, while the enemy sees a target, turns it there with
// the shooting pose on. Enemies never climb.
class EnemyController : public Controller {
public:
    engine::Ref<::Enemy> Enemy;
    engine::Ref<EnemyWayPointHandler> wayPointHandler;
    float additionalSpeed = 0.f;  // drawn once: every enemy walks at its own constant speed

    void Init(::Enemy& enemy);

    void Moving() override;
    void OnFloorMove() override;
    void OnLadderMove() override {}
    float GetOnFloorSpeed() override;
    float GetOnLadderSpeed() override;
    void LookAtCamera() override {}

protected:
    void Update() override;

private:
    void ShootingStep();
};
