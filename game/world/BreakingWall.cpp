/*
 * Counts zombies into a wall and breaks it apart. Init gathers the wall's pieces, links the
 * trigger back to the wall and shows the count. AddZombie takes zombies one at a time up to Count:
 * the first flings about half of the pieces outward, and a later one goes on to BreakWall, which
 * flings pieces, turns off the collider, plays the effect and starts the shrinking.
 */
#include "world/BreakingWall.h"

#include <string>

#include <glm/geometric.hpp>

#include "animation/DOScaleAnim.h"
#include "audio/GameAudio.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "horde/ZombieHandler.h"
#include "world/BreakingWallParts.h"
#include "world/BreakingWallTrigger.h"
#include "world/CollectBelow.h"

ENGINE_COMPONENT(BreakingWall, InteractiveObjects) {
    t.Field("Count", &BreakingWall::Count);
    t.Field("center", &BreakingWall::center);
    t.Field("text", &BreakingWall::text);
    t.Field("DOScaleAnim", &BreakingWall::DOScaleAnim);
}

void BreakingWall::Init(int floorNumber) {
    InteractiveObjects::Init(floorNumber);
    CollectBelow(object(), breakingWallParts);
    for (auto& part : breakingWallParts) part->Init();
    trigger = object().GetComponentInChildren<BreakingWallTrigger>();
    if (trigger) trigger->breakingWall = this;
    boxCollider = object().GetComponent<engine::BoxCollider>();
    RefreshText();
}

bool BreakingWall::AddZombie() {
    // False means that the wall is full and this zombie was not counted.
    if (currentCount >= Count) return false;
    ++currentCount;
    RefreshText();
    if (currentCount == 1) {
        std::vector<BreakingWallParts*> parts;
        for (auto& part : breakingWallParts)
            if (part) parts.push_back(part.get());
        for (BreakingWallParts* part : GetRandomObjects(parts)) part->SetVelocity(ForceOf(*part));
    } else {
        BreakWall();
    }
    return true;
}

// Asks only for the rest: with Count 5 and 2 already in, 3 zombies are enough. Without a horde the
// answer is false.
bool BreakingWall::IsHaveZombies() const {
    ZombieHandler* horde = ZombieHandler::Instance();
    return horde && horde->ZombieCount() >= Count - currentCount;
}

std::vector<BreakingWallParts*> BreakingWall::GetRandomObjects(
    const std::vector<BreakingWallParts*>& originalList) const {
    // Rounds up, so 5 pieces give 3. A list of 0 or 1 is already its own half and is returned
    // whole.
    const size_t half = (originalList.size() + 1) / 2;
    if (half >= originalList.size()) return originalList;
    std::vector<BreakingWallParts*> pool = originalList;
    std::vector<BreakingWallParts*> drawn;
    drawn.reserve(half);
    while (drawn.size() < half) {
        const int i = engine::Random::Global().Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[i]);
        // Removing the drawn piece from the pool keeps it from being picked twice.
        pool.erase(pool.begin() + i);
    }
    return drawn;
}

glm::vec3 BreakingWall::ForceOf(const BreakingWallParts& part) const {
    const glm::vec3 from = center ? center->position() : object().position();
    const glm::vec3 away = part.object().position() - from;
    const float length = glm::length(away);
    // A piece sitting on the centre has no direction of its own: it pops straight up.
    return (length > 1e-5f ? away / length : glm::vec3(0.f, 1.f, 0.f)) * force;
}

void BreakingWall::BreakWall() {
    // Pieces with Geted set are passed over and get no new velocity.
    for (auto& part : breakingWallParts)
        if (part && !part->Geted) part->SetVelocity(ForceOf(*part));
    if (boxCollider) boxCollider->SetEnabled(false);
    GameAudio::Play(SFXType::WallBreak, GameEffect::WallDust, object().position() + glm::vec3(0.f, 1.f, 0.f));
    if (!DOScaleAnim) return;
    // The callback runs after this method has returned, so it holds its own ref to the animated
    // object and tests it before use.
    const engine::Ref<engine::SceneObject> shrinking(&DOScaleAnim->object());
    DOScaleAnim->PlayAnim().OnComplete([shrinking] {
        if (shrinking) shrinking->SetActive(false);
    });
}

void BreakingWall::RefreshText() {
    if (text) text->text = std::to_string(currentCount) + "/" + std::to_string(Count);
}
