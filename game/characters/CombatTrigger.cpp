/*
 * Turns overlap callbacks into melee: a living enemy becomes the owner's target and a dead one
 * goes to the horde manager. Nothing happens while the owner is in an animation or the level is
 * paused.
 */
#include "characters/CombatTrigger.h"

#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "horde/ZombieHandler.h"
#include "world/Level.h"

ENGINE_COMPONENT(CombatTrigger, engine::Component) {}

void CombatTrigger::Init(::Character* owner) { Character.Reset(owner); }

void CombatTrigger::OnTriggerStay(engine::Collider& other) {
    ::Character* owner = Character.get();
    if (!owner || owner->IsOnAnim()) return;
    Level* level = Level::Instance();
    if (level && level->Pause()) return;
    Enemy* enemy = other.object().GetComponent<Enemy>();
    if (!enemy) return;
    if (enemy->IsDead()) {
        if (ZombieHandler* horde = ZombieHandler::Instance()) horde->RespawnEnemy(*enemy);
        if (owner->IsDead()) owner->Target(nullptr);
        return;
    }
    // With several enemies inside, each callback replaces the target.
    owner->Attack(enemy);
}
