#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "../horde/HordeScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/internal/MeshParts.h"

namespace {

struct RenderGroupBounds : ::testing::Test, HordeScene {};

float MaxScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// How far past its group's sphere the farthest part's own culling sphere reaches (<= 0: inside).
float WorstOverhang(const engine::RenderGroup& group) {
    const glm::mat4& g = group.object().localToWorld();
    const glm::vec3 center{g * glm::vec4(group.center, 1.f)};
    const float radius = group.radius * MaxScale(g);
    float worst = -radius;
    auto measure = [&](const glm::mat4& m, engine::PrimitiveMesh mesh) {
        const float own = MaxScale(m) * glm::length(engine::PrimitiveHalfExtents(mesh));
        worst = std::max(worst, glm::distance(glm::vec3(m[3]), center) + own - radius);
    };
    for (const engine::MeshRenderer* r : group.object().GetComponentsInChildren<engine::MeshRenderer>(true))
        measure(r->object().localToWorld(), r->mesh);
    for (const engine::MeshParts* set : group.object().GetComponentsInChildren<engine::MeshParts>(true))
        for (const engine::MeshPart& part : set->parts())
            measure(part.ModelUnder(set->object().localToWorld()), part.mesh);
    return worst;
}

// The culling sphere of a shipped character must hold every pose its clips put it in, or parts
// in view would go undrawn: every state of its animator, played through, at every step.
TEST_F(RenderGroupBounds, EveryClipOfTheShippedCharactersStaysInsideTheirSphere) {
    for (const char* path : {kZombie, kEnemy, kBigEnemy}) {
        const auto* tmpl = engine::Assets::Get<engine::Template>(path);
        ASSERT_NE(tmpl, nullptr) << path;
        engine::SceneObject* character = engine::Instantiate(*tmpl, &root);
        ASSERT_NE(character, nullptr) << path;
        auto* group = character->GetComponentInChildren<engine::RenderGroup>();
        auto* animator = group ? group->object().GetComponent<engine::Animator>() : nullptr;
        ASSERT_TRUE(group && animator && animator->controller) << path << ": a group on the animated skeleton";
        for (const engine::AnimatorState& state : animator->controller->states) {
            animator->Play(state.name);
            for (int step = 0; step < 90; ++step) {  // three seconds: longer than any clip
                animator->Advance(1.f / 30.f);
                EXPECT_LE(WorstOverhang(*group), 0.f) << path << " in " << state.name << " at step " << step;
            }
        }
        scene.Destroy(*character);
    }
}

}  // namespace
