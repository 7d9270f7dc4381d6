/*
 * Finds guards whose sight covers the player's box at the start of a level and turns each one into
 * a warning line. Every listed level is built in a runtime of its own, its guards are tested, and
 * the level is destroyed before the next one is built. The test compares boxes in x and y only, so
 * depth along z plays no part. A guard's sight box is first widened over its patrol and then
 * measured against the player's box, and a depth above 0 is reported.
 */
#include "enemies/StartInSight.h"

#include <algorithm>
#include <cstdio>

#include <glm/common.hpp>

#include "characters/Player.h"
#include "core/LevelsDataSO.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTrigger.h"
#include "enemies/EnemyWayPoint.h"
#include "enemies/EnemyWayPointHandler.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Box {
    glm::vec3 min{0.f}, max{0.f};
};

// The box stays aligned to the axes: rotation does not turn its size. The abs keeps half positive
// under a mirrored (negative) scale, so min never ends up above max.
Box WorldBox(const engine::BoxCollider& collider) {
    const engine::SceneObject& o = collider.object();
    const glm::vec3 centre = o.TransformPoint(collider.center);
    const glm::vec3 half = glm::abs(collider.size * o.lossyScale()) * 0.5f;
    return {centre - half, centre + half};
}

// The sight box stretched along x over the patrol between the two waypoints.
Box SweptSight(const Enemy& guard, const Box& sight) {
    const EnemyWayPointHandler* patrol = guard.object().GetComponent<EnemyWayPointHandler>();
    if (!patrol || !patrol->WayPointLeft || !patrol->WayPointRight) return sight;
    // Waypoints are taken relative to the guard because the sight box already stands at the
    // guard's place. With the guard at x 5 and waypoints at 2 and 9, a is -3 and b is 4, so a
    // sight from 5 to 7 becomes 2 to 11.
    const float home = guard.object().position().x;
    const float a = patrol->WayPointLeft->object().position().x - home;
    const float b = patrol->WayPointRight->object().position().x - home;
    Box swept = sight;
    // The 0 keeps the guard's present place covered when both waypoints lie on the same side of
    // it.
    swept.min.x += std::min({a, b, 0.f});
    swept.max.x += std::max({a, b, 0.f});
    return swept;
}

// How far the sight reaches past the near edge of the box: how far the guard would have to stand
// back for the box to be clear (0 when it is).
float Reach(const Box& sight, const Box& box) {
    // Boxes that merely touch in y count as clear.
    if (sight.max.y <= box.min.y || box.max.y <= sight.min.y) return 0.f;
    // The smaller of the two ways out, left or right. Sight 2 to 6 against a box 5 to 7 gives
    // min(1, 5) = 1; boxes apart in x give a negative number, raised to 0.
    return std::max(0.f, std::min(sight.max.x - box.min.x, box.max.x - sight.min.x));
}

}  // namespace

std::vector<GuardSeeingTheStart> GuardsSeeingTheStart(const engine::SceneObject& levelRoot) {
    std::vector<GuardSeeingTheStart> seeing;
    const Player* player = levelRoot.GetComponentInChildren<Player>();
    const engine::BoxCollider* body = player ? player->object().GetComponent<engine::BoxCollider>() : nullptr;
    // A level without a player, or whose player has no box collider, yields an empty list and so
    // no warning.
    if (!body) return seeing;
    const Box start = WorldBox(*body);
    std::vector<Enemy*> guards;
    levelRoot.GetComponentsInChildren(guards);
    for (const Enemy* guard : guards) {
        const EnemyTrigger* sight = guard->object().GetComponentInChildren<EnemyTrigger>();
        // The collider must sit on the same object as the trigger; a guard lacking either is
        // skipped.
        const engine::BoxCollider* volume = sight ? sight->object().GetComponent<engine::BoxCollider>() : nullptr;
        if (!volume) continue;
        const float depth = Reach(SweptSight(*guard, WorldBox(*volume)), start);
        if (depth > 0.f) seeing.push_back({guard->object().Path(), depth});
    }
    return seeing;
}

std::vector<std::string> StartInSightWarnings(const LevelsDataSO& levels) {
    std::vector<std::string> warnings;
    for (const engine::TemplateRef& level : levels.Levels) {
        if (!level) continue;
        // Each level built in a runtime of its own, current until it ends.
        engine::Runtime runtime(engine::RuntimeDef{.modules = engine::Modules::None});
        engine::Scene& scene = runtime.scene();
        if (engine::SceneObject* root = engine::Instantiate(*level)) {
            for (const GuardSeeingTheStart& guard : GuardsSeeingTheStart(*root)) {
                char line[96];
                // Only the number passes through the fixed buffer; the path and guard name can be
                // of any length and are joined as strings.
                std::snprintf(line, sizeof line, " reaches %.2f units into the player's starting box", guard.depth);
                warnings.push_back(level->path() + ": warning: guard \"" + guard.guard + "\"" + line);
            }
            scene.Destroy(*root);
            scene.EndFrame();
        }
    }
    return warnings;
}
