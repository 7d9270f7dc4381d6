#pragma once
#include "characters/Character.h"
#include "characters/IsCharacterTrigger.h"

namespace engine {
class Rigidbody;
}
class Player;
class Zombie;

// A shot that flies straight at where its target's eye was when fired. An enemy's bullet hurts
// the player or a zombie it touches; any bullet ends on scenery or after its lifetime, and is
// destroyed once its object goes inactive.
class Bullet : public IsCharacterTrigger {
public:
    ShootType shootType = ShootType::FromEnemy;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Rigidbody> rb;
    float Damage = 0.f;

    static constexpr float kLifetime = 3.f;

    void Init(ShootType type, engine::SceneObject& aimedAt, const glm::vec3& fromPoint, float speed, float damage);
    float BulletSpeed() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character*) override {}

protected:
    void OnDisable() override;

private:
    void LookAt();
    engine::Routine AutoDestroy();
    void OnPlayer(Player& player);
    void OnZombie(Zombie& zombie);
    static bool IsOnDefaultLayer(const engine::SceneObject& object);
    // The victim takes the damage and the bullet ends.
    void Hit(::Character& victim);
};
