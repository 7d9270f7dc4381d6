/*
 * Drives one enemy each frame: Update skips it while the level is paused or the enemy is dead or
 * animating, and Moving picks patrol or aiming from the enemy's state. Patrol follows the waypoint
 * handler's distance and pause flag. Aiming turns the enemy, runs its timer and raises the gun
 * when ready; the clip's fire frame, not this code, launches the bullet.
 */
#include "enemies/EnemyController.h"

#include "characters/EnemyMeshController.h"
#include "characters/MeshHandler.h"
#include "core/EnemySettingsContainer.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyWayPointHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "world/Level.h"

ENGINE_COMPONENT(EnemyController, Controller) {}

void EnemyController::Init(::Enemy& enemy) {
    Enemy.Reset(&enemy);
    character.Reset(&enemy);
    wayPointHandler.Reset(GetComponent<EnemyWayPointHandler>());
    if (wayPointHandler) wayPointHandler->Init(enemy);
    const glm::vec2 range = enemy.Settings().AddFloorRandomSpeed;
    additionalSpeed = engine::Random::Global().Range(range.x, range.y);
}

void EnemyController::Update() {
    Level* level = Level::Instance();
    if (!level || !Enemy || level->Pause() || Enemy->IsDead() || Enemy->IsOnAnim()) return;
    Moving();
}

void EnemyController::Moving() {
    // Relies on Update having checked both the level and Enemy; any other caller must do the same.
    Level* level = Level::Instance();
    if (!level->LevelStarted()) {
        Stay();
        if (Enemy->EnemyAnimationController) Enemy->EnemyAnimationController->LoseTarget();
        Enemy->SetAlert(false);  // nothing to warn of once the level is over
        return;
    }
    if (!Enemy->IsCharacterFree()) return;
    if (Enemy->State() == EnemyState::SeeEnemy) ShootingStep();
    else OnFloorMove();
}

void EnemyController::OnFloorMove() {
    if (!wayPointHandler) {
        Stay();
        return;
    }
    // Runs before the distance is read: on arrival it switches points, so the distance below is
    // already measured to the other end.
    wayPointHandler->CheckPosition();
    if (Enemy->EnemyAnimationController) Enemy->EnemyAnimationController->LoseTarget();
    const float distance = wayPointHandler->GetDistance();
    // With the waypoint at x 5 and the enemy at x 8 the distance is -3, so it walks in direction
    // -1.
    if (!wayPointHandler->staying && distance != 0.f) FloorChangePosition(distance > 0.f ? 1.f : -1.f);
    else Stay();
}

void EnemyController::ShootingStep() {
    Character* target = Enemy->Target();
    if (!target) return;  // the read has already resumed the patrol
    // Clearing the target also sets the state to Walking, so the patrol resumes on the next frame.
    if (target->Floor() != Enemy->Floor()) {
        Enemy->Target(nullptr);
        return;
    }
    if (Enemy->meshHandler) Enemy->meshHandler->LookAtTarget(&target->object());
    // The alert mark and the turn come first; the gun comes up once the guard has aimed in view.
    Enemy->Aim(engine::Time::deltaTime());
    if (!Enemy->EnemyAnimationController) return;
    // LoseTarget below belongs to the mesh controller: the enemy keeps its target and goes on
    // aiming.
    if (Enemy->ReadyToFire()) Enemy->EnemyAnimationController->SetShooting();
    else Enemy->EnemyAnimationController->LoseTarget();
}

// A base speed of 2 and a drawn extra of 0.4 give 2.4.
float EnemyController::GetOnFloorSpeed() { return Enemy->Speed() + additionalSpeed; }

float EnemyController::GetOnLadderSpeed() { return Enemy->Settings().LadderSpeed; }
