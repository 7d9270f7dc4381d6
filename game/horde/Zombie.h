#pragma once
#include <vector>

#include "characters/Character.h"

namespace engine {
class ParticleSystem;
}
class CombatTrigger;
class DOAnimation;
class ZombieBones;
class ZombieController;
class ZombieMeshController;
class ZombieTrigger;
struct ZombieSettingsContainter;

// One member of the horde. It attacks only its AI target (within 2 units), never walks faster
// than the player, and dies in one of two ways: a big zombie falls and comes back once, a normal
// one leaves the horde and its body is switched off 2 s later. Its per-frame step is the base
// one: the attack is decided once a frame, after the depth is kept (it only writes the attack
// bool, which the state machine reads later in the frame, so an earlier decision would count
// for nothing).
class Zombie : public Character {
public:
    int Number = 0;  // 1-based place in the horde list; sets how far behind the player it stops
    engine::Ref<::ZombieController> ZombieController;
    engine::Ref<DOAnimation> OnDeadAnin;
    float tempSpeed = 0.f;
    engine::Ref<ZombieBones> zombieBones;
    engine::Ref<ZombieTrigger> zombieTrigger;
    engine::Ref<CombatTrigger> combatTrigger;
    engine::Ref<ZombieMeshController> meshController;
    std::vector<engine::Ref<engine::ParticleSystem>> onRespawnParticles;
    bool bigZombie = false;
    int crowdPlace = -1;        // where its body is drawn in the crowd (ZombieCrowdSpread); none yet
    glm::vec3 crowdDrawn{0.f};  // how far its drawing is moved now, on the way to its place

    static constexpr float kTargetReach = 2.0f;
    static constexpr float kBigScale = 1.2f;

    const ZombieSettingsContainter& ZombieSettings() const;
    float NearPosition() const;
    float NearAttack() const;
    float SpeedToEnemy() const;

    // HP and Damage are the base ones.
    float Speed() override;
    Character* Target() override;
    void Target(Character* value) override;
    void Init() override;
    void CreateAttackController() override;
    bool SetDead() override;
    float GetOnLevelSpeedGrade() override;
    float GetOnLevelHealthGrade() override;
    float GetOnLevelAttackGrade() override;

    void SetBigZombie(float chance);
    void SpawnAnimation();
    void SetBuildingAnim();
    void JumpForce(const engine::SceneObject& target);
    void Disablejump();

protected:
    // Also while a big zombie lies after its first death.
    bool IsDown() const override;

private:
    engine::Routine RespawnHP();
    engine::Routine DeathRoutine();
    engine::Routine AnimationWakeUp();
    void ScaleBody(float factor);

    bool fallen_ = false;
};
