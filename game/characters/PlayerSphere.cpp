/*
 * Each update casts a sphere along the object's own down axis and sorts what it hits into a list
 * of enemies and a list of interactive objects. The getters drop entries that no longer exist and
 * ask the current level for the one nearest to the owner. Init has to supply that owner first;
 * without it the getters return null. Both lists hold the last cast's result until the next
 * update.
 */
#include "characters/PlayerSphere.h"

#include <algorithm>

#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/InteractiveObjects.h"
#include "world/Level.h"

ENGINE_COMPONENT(PlayerSphere, engine::Component) {
    t.Field("radius", &PlayerSphere::radius);
    t.Field("maxDistance", &PlayerSphere::maxDistance);
    t.Field("layerMask", &PlayerSphere::layerMask);
}

namespace {
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* entry) {
    // Compares by pointer, so an object hit through three colliders still leaves one entry.
    if (std::none_of(list.begin(), list.end(), [entry](const engine::Ref<T>& e) { return e.get() == entry; }))
        list.emplace_back(entry);
}
}  // namespace

// Defined here because the header only declares RaycastHit, and the hits_ vector needs the full
// type to be built and destroyed.
PlayerSphere::PlayerSphere() = default;
PlayerSphere::~PlayerSphere() = default;

// The buffers are reused every frame; room for a packed horde up front keeps them from growing
// (a heap allocation) in the middle of a level.
void PlayerSphere::Awake() {
    constexpr size_t kHits = 256;
    constexpr size_t kEntries = 64;
    hits_.reserve(kHits);
    enemies.reserve(kEntries);
    interactiveObjects.reserve(kEntries);
    alive_.reserve(kEntries);
}

void PlayerSphere::Init(::Player* owner) {
    player.Reset(owner);
    Character.Reset(owner);
}

void PlayerSphere::Update() {
    enemies.clear();
    interactiveObjects.clear();
    const engine::SceneObject& self = object();
    engine::Physics::SphereCastAll(self.position(), radius, -self.up(), maxDistance, layerMask, hits_);
    for (const engine::RaycastHit& hit : hits_) {
        if (!hit.collider) continue;
        const engine::SceneObject& hitObject = hit.collider->object();
        // An object carrying both components counts as an enemy only. The template argument is
        // spelled out because the list holds Character references while the pointer is an Enemy,
        // which deduction would reject.
        if (Enemy* enemy = hitObject.GetComponent<Enemy>()) AddOnce<::Character>(enemies, enemy);
        else if (auto* interactive = hitObject.GetComponent<InteractiveObjects>())
            AddOnce(interactiveObjects, interactive);
    }
}

engine::Component* PlayerSphere::Nearest(std::vector<engine::Component*>& alive) {
    const Level* level = Level::Instance();
    if (alive.empty() || !level || !Character) return nullptr;
    return level->GetNearest(alive, *Character);
}

Enemy* PlayerSphere::GetEnemy() {
    // Both getters refill alive_, so its contents last only until the next getter call.
    GetMono(enemies, alive_);
    // The list is typed as Character, hence the checked cast: an entry of another kind gives null.
    return dynamic_cast<Enemy*>(Nearest(alive_));
}

InteractiveObjects* PlayerSphere::GetInteractiveObjects() {
    GetMono(interactiveObjects, alive_);
    return static_cast<InteractiveObjects*>(Nearest(alive_));
}
