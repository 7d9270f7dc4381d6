#pragma once
#include "characters/Character.h"
#include "engine/assets/Asset.h"

namespace engine {
class ParticleSystem;
class Template;
class Text;
}  // namespace engine
class DoSequenceJoin;
class EnemyController;
class EnemyMeshController;
class EnemyTrigger;
struct EnemySettingsContainer;

enum class EnemyState { Walking = 0, SeeEnemy = 1 };

// A soldier on a floor: patrols between two waypoints, shoots at the player while it is in
// sight on the same floor, and after death lies as a ragdoll until a combat volume raises it as
// a new zombie of the horde.
class Enemy : public Character {
public:
    engine::AssetRef<engine::Template> bulletTemplate;
    engine::Ref<EnemyTrigger> enemyTrigger;
    engine::Ref<::EnemyController> enemyController;
    EnemyState _state = EnemyState::Walking;
    engine::Ref<engine::ParticleSystem> bulletShot;
    engine::Ref<engine::SceneObject> bulletSpawnPoint;
    engine::Ref<DoSequenceJoin> deathAnim;
    int XPPerUnit = 100;
    engine::Ref<engine::Text> xpText;
    engine::Ref<EnemyMeshController> EnemyAnimationController;
    bool respawnRoutine = false;                 // the rise routine is running
    engine::Ref<engine::SceneObject> alertMark;  // authored; shown over the head while it has a target
    float aimTime = 0.f;                         // seconds it has aimed at its target in the player's view

    static constexpr float kRiseDelay = 0.55f;
    // A guard aims this long, in view, before it may fire: nobody is shot without warning.
    static constexpr float kAimTime = 0.5f;
    // The share of the picture's half-size kept clear at its edges for a guard to count as seen.
    static constexpr float kViewMargin = 0.04f;

    EnemyState State() const { return _state; }
    const EnemySettingsContainer& Settings() const;
    ::EnemyController* EnemyController() const { return enemyController.get(); }

    engine::SceneObject* EyePoint() override;
    using Character::HP;
    void HP(float value) override;
    Character* Target() override;
    void Target(Character* value) override;
    void Init() override;
    void InitHP() override;
    void CreateAttackController() override;
    bool SetDead() override;
    void SetTarget(Character* newTarget) override;
    void LoseTarget() override;
    void OnTakeDamage() override;

    // Whether the player's camera shows this guard (no camera: everything counts as shown).
    bool InCameraView() const;
    // One frame of aiming at the target: counts while the guard is in view, starts over when not.
    void Aim(float deltaTime);
    bool ReadyToFire() const { return aimTime >= kAimTime && InCameraView(); }
    // Shows or takes down the alert mark; taking it down ends the aim.
    void SetAlert(bool alert);

    void SetWalk() { _state = EnemyState::Walking; }
    void SetLose() {}  // the level's loss leaves enemies as they are
    void StartRespawnAnimation();
    bool IsDeadAnimation() const { return respawnRoutine; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine DeathAnimation();
};
