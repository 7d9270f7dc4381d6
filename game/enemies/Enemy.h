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
    bool respawnRoutine = false;  // the rise routine is running

    static constexpr float kRiseDelay = 0.55f;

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
