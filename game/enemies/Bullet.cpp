/*
 * Flies a shot from the muzzle towards where its target was at firing. Init places and aims it and
 * starts the lifetime timer; scenery, a victim or the timer then deactivates the object, and
 * OnDisable turns that into destruction. Being inactive doubles as the mark of a spent bullet,
 * which the contact code tests.
 */
#include "enemies/Bullet.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/Player.h"
#include "core/EnemySettingsContainer.h"
#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "horde/Zombie.h"

ENGINE_COMPONENT(Bullet, IsCharacterTrigger) {
    t.Field("shootType", &Bullet::shootType);
    t.Field("rb", &Bullet::rb);
    t.Field("Damage", &Bullet::Damage);
}

float Bullet::BulletSpeed() const { return GameCore::EnemySettingsContainer().BulletSpeed; }

void Bullet::Init(ShootType type, engine::SceneObject& aimedAt, const glm::vec3& fromPoint, float speed, float damage) {
    shootType = type;
    target.Reset(&aimedAt);
    object().SetPosition(fromPoint);
    StartRoutine(AutoDestroy());
    // Aimed once: the bullet flies on at where the target was, it does not follow it.
    const glm::vec3 toTarget = aimedAt.position() - fromPoint;
    // A target exactly at the muzzle gives a zero vector, which cannot be normalized, so the
    // velocity is then left as it was.
    if (rb && glm::length(toTarget) > 0.f) rb->velocity = glm::normalize(toTarget) * speed;
    // Comes after the position and target are set, since the rotation is worked out from both.
    LookAt();
    Damage = damage;
}

void Bullet::LookAt() {
    const engine::SceneObject* aimedAt = target.get();
    if (!aimedAt) return;
    // Points from the target back to the bullet, so the forward axis faces away from the target
    // before the configured extra rotation is added.
    const glm::vec3 away = object().position() - aimedAt->position();
    if (glm::length(away) <= 0.f) return;
    object().SetRotation(glm::quatLookAtLH(glm::normalize(away), glm::vec3(0.f, 1.f, 0.f)));
    object().SetLocalEulerAngles(object().localEulerAngles() +
                                 GameCore::EnemySettingsContainer().BulletAdditionalRotation);
}

engine::Routine Bullet::AutoDestroy() {
    co_await engine::WaitSeconds{kLifetime};
    object().SetActive(false);
}

// An object already marked destroyed is left alone, so a disable that comes with its destruction
// does not request another.
void Bullet::OnDisable() {
    // Whatever ends it, a bullet is not reused.
    if (!object().destroyed()) engine::Destroy(object());
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!object().activeInHierarchy()) return;  // already spent earlier in this step
    // Scenery goes first: a bullet ended here is inactive when the character handler runs, so Hit
    // deals no damage.
    if (IsOnDefaultLayer(other.object())) object().SetActive(false);
    IsCharacterTrigger::OnTriggerEnter(other);
}

bool Bullet::IsOnDefaultLayer(const engine::SceneObject& object) {
    return object.layer() == engine::Layers::NameToLayer("Default");
}

void Bullet::OnCharacterEnter(::Character* character) {
    if (auto* player = dynamic_cast<Player*>(character)) OnPlayer(*player);
    else if (auto* zombie = dynamic_cast<Zombie*>(character)) OnZombie(*zombie);
}

void Bullet::OnPlayer(Player& player) { Hit(player); }
void Bullet::OnZombie(Zombie& zombie) { Hit(zombie); }

void Bullet::Hit(::Character& victim) {
    // A shot of another type neither hurts a character nor ends on one.
    if (shootType != ShootType::FromEnemy || !object().activeInHierarchy()) return;
    // Spent before the damage is dealt, so a contact raised while the victim reacts cannot hit
    // again.
    object().SetActive(false);
    // Health 100 and Damage 15 set 85.
    victim.HP(victim.HP() - Damage);
}
