/*
 * Sets up a storey in two steps. Init collects the ladders and platforms and gives every platform
 * the height of the lowest one; Numerate comes later, when the floor's place among the others is
 * known, and initialises the interactive objects with that number.
 */
#include "world/Floor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/Reflect.h"
#include "world/CollectBelow.h"
#include "world/InteractiveObjects.h"
#include "world/Ladder.h"
#include "world/Platform.h"

ENGINE_COMPONENT(Floor, engine::Component) {}

void Floor::Init() {
    CollectBelow(object(), Ladders);
    for (auto& ladder : Ladders) ladder->Init();
    CollectBelow(object(), Platforms);
    for (auto& platform : Platforms) platform->Init();
    if (Platforms.empty()) return;  // rejected when the level loads; nothing to align
    surfacePosition_ = GetLowestPlatform();
    for (auto& platform : Platforms) platform->SetSurfacePositionLevel(surfacePosition_);
}

// Needs at least one platform, since it starts from front(); Init returns early otherwise.
// Surfaces at 2, 1.5 and 3 give 1.5.
float Floor::GetLowestPlatform() const {
    float lowest = Platforms.front()->SurfacePosition();
    for (const auto& platform : Platforms) lowest = std::min(lowest, platform->SurfacePosition());
    return lowest;
}

void Floor::Numerate(int num) {
    FloorNumber = num;
    CollectBelow(object(), InteractiveObjects);
    for (auto& interactive : InteractiveObjects) interactive->Init(FloorNumber);
}

// Measures in three dimensions, so a ladder's height counts as well as its x. Returns null when
// there is no ladder.
Ladder* Floor::GetNearestLadder(const engine::SceneObject& transform) const {
    Ladder* nearest = nullptr;
    float nearestDistance = 0.f;
    const glm::vec3 p = transform.position();
    for (const auto& ref : Ladders) {
        Ladder* ladder = ref.get();
        if (!ladder) continue;
        const float d = glm::distance(ladder->object().position(), p);
        // On equal distances the later ladder wins.
        if (!nearest || nearestDistance >= d) {
            nearest = ladder;
            nearestDistance = d;
        }
    }
    return nearest;
}
