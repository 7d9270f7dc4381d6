#include "enemies/BulletShoot.h"

#include "audio/GameAudio.h"
#include "core/EnemySettingsContainer.h"
#include "core/GameCore.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/assets/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/EventLog.h"

BulletShoot::BulletShoot(Enemy* shooter, engine::AssetRef<engine::Template> bulletTemplate,
                         const DefaultStats* defaultStats, engine::ParticleSystem* effect)
    : AttackController(defaultStats, shooter), template_(bulletTemplate), bulletEffect(effect), enemy(shooter) {}

void BulletShoot::Shooting() { Shoot(); }

void BulletShoot::Shoot() {
    Enemy* shooter = enemy.get();
    if (!shooter || !template_) return;
    Character* target = shooter->Target();
    engine::SceneObject* eye = target ? target->EyePoint() : nullptr;
    // A fire frame that comes after the guard left the picture or before its aim is held back.
    if (!eye || !shooter->ReadyToFire()) return;
    // At the scene's top level: a bullet outlives neither its lifetime nor the level's teardown.
    engine::SceneObject* shot = engine::Instantiate(*template_);
    Bullet* bullet = shot ? shot->GetComponentInChildren<Bullet>() : nullptr;
    if (!bullet) return;
    const engine::SceneObject* muzzle = shooter->EyePoint();
    bullet->Init(ShootType::FromEnemy, *eye, muzzle ? muzzle->position() : shooter->object().position(),
                 GameCore::EnemySettingsContainer().BulletSpeed, shooter->Damage());
    if (bulletEffect) bulletEffect->Play();
    const glm::vec3 from = muzzle ? muzzle->position() : shooter->object().position();
    GameAudio::Play(SFXType::Shot, from);
    if (engine::EventLog::IsOpen())
        engine::EventLog::Write("shot", {{"in_view", shooter->InCameraView()}, {"shooter", shooter->object().name()}});
}
