#pragma once
#include "characters/AttackController.h"
#include "engine/assets/Asset.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine
class Enemy;

// An ordinary enemy's ranged attack: one bullet at the target per fire frame of the shooting
// clip. It never switches the melee pose on.
class BulletShoot : public AttackController {
public:
    BulletShoot(Enemy* character, engine::AssetRef<engine::Template> bulletTemplate, const DefaultStats* defaultStats,
                engine::ParticleSystem* bulletEffect);

    engine::AssetRef<engine::Template> template_;
    engine::Ref<engine::ParticleSystem> bulletEffect;
    engine::Ref<Enemy> enemy;

    void Attack() override {}
    void Update() override {}
    // The fire frame.
    void Shooting();

private:
    void Shoot();
};
