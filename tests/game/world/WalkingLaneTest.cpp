#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "../../engine/scene/SceneTestUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Characters walk at z = 0; the player's body, at its largest upgrade look, reaches 0.6 either
// side and 2.3 up. Props on the floor stand behind that lane (an awning may hang over it), or
// the player is drawn inside them.
constexpr float kLaneHalfDepth = 0.6f;
constexpr float kLaneHeight = 2.3f;

struct WalkingLane : ::testing::TestWithParam<const char*>, SceneFixture {};

TEST_P(WalkingLane, NothingOfThePropIsDrawnInsideTheLane) {
    engine::Assets::SetRoot(HORDE_ASSETS_DIR);
    ASSERT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);
    engine::SceneObject* prop = engine::Instantiate(*engine::Assets::Get<engine::Template>(GetParam()));
    ASSERT_NE(prop, nullptr);
    for (const engine::MeshRenderer* part : prop->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::SceneObject& o = part->object();
        // Primitive meshes fill the unit cube around their object.
        const glm::vec3 half = glm::abs(o.lossyScale()) * 0.5f;
        if (o.position().y - half.y >= kLaneHeight) continue;
        EXPECT_GE(o.position().z - half.z, kLaneHalfDepth) << o.Path() << " reaches into the walking lane";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WalkingLane, ::testing::Values("templates/world/trader_stand.json"));

}  // namespace
