#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/physics/Physics.h"

using engine::Physics;
using engine::RaycastHit;
using engine::SceneObject;

namespace {

class QueryTest : public ::testing::Test, public PhysicsFixture {
protected:
    uint32_t Mask(const char* layer) { return engine::LayerMask::GetMask({layer}); }
};

TEST_F(QueryTest, SphereCastReportsEveryHitNearestFirstWithinMaskAndDistance) {
    // Down a column: a box, a sphere and a capsule below the origin, placed out of order, plus
    // one on another layer and one beyond the cast's reach.
    SceneObject& box = Object("box", {0.f, -6.f, 0.f}, "Character");
    Box(box, glm::vec3(1.f));
    SceneObject& ball = Object("ball", {0.3f, -2.f, 0.f}, "Character");
    ball.AddComponent<engine::SphereCollider>().radius = 0.5f;
    SceneObject& pill = Object("pill", {-0.4f, -4.f, 0.f}, "Trigger");
    auto& capsule = pill.AddComponent<engine::CapsuleCollider>();
    capsule.direction = 0;
    capsule.isTrigger = true;
    SceneObject& other = Object("other", {0.f, -3.f, 0.f}, "Ragdoll");
    Box(other, glm::vec3(1.f));
    SceneObject& far = Object("far", {0.f, -20.f, 0.f}, "Character");
    Box(far, glm::vec3(1.f));

    std::vector<RaycastHit> hits;
    const uint32_t mask = Mask("Character") | Mask("Trigger");
    ASSERT_EQ(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, 10.f, mask, hits), 3);
    EXPECT_EQ(&hits[0].collider->object(), &ball);
    EXPECT_EQ(&hits[1].collider->object(), &pill);
    EXPECT_EQ(&hits[2].collider->object(), &box);
    // The box's top is at -5.5: the sphere's bottom touches it after 5 units.
    EXPECT_NEAR(hits[2].distance, 5.f, 1e-4f);
    EXPECT_NEAR(hits[2].point.y, -5.5f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.y, 1.f, 1e-4f);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    // Triggers can be left out.
    Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, 10.f, mask, hits, engine::QueryTriggers::Ignore);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(QueryTest, SphereCastCountsCollidersAroundItsStartAtDistanceZero) {
    SceneObject& around = Object("around", {0.f, 0.f, 0.f});
    Box(around, glm::vec3(4.f));
    SceneObject& below = Object("below", {0.f, -5.f, 0.f});
    Box(below, glm::vec3(1.f));
    std::vector<RaycastHit> hits;
    ASSERT_EQ(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, 10.f, Mask("Default"), hits), 2);
    EXPECT_EQ(&hits[0].collider->object(), &around);
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_NEAR(hits[1].distance, 4.f, 1e-4f);
}

TEST_F(QueryTest, SphereCastCatchesBoxEdgesThatARayWouldMiss) {
    SceneObject& box = Object("box", {1.2f, -3.f, 0.f});
    Box(box, glm::vec3(2.f));  // left edge at x 0.2: a ray down x = 0 misses, a 0.5 sphere clips it
    std::vector<RaycastHit> hits;
    ASSERT_EQ(Physics::SphereCastAll({-0.1f, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, 10.f, Mask("Default"), hits), 1);
    // The sphere centre meets the edge's rounded corner: (-0.1, y) at 0.5 from (0.2, -2).
    const float dy = std::sqrt(0.25f - 0.09f);
    EXPECT_NEAR(hits[0].distance, 2.f - dy, 1e-4f);
    RaycastHit ray;
    EXPECT_FALSE(Physics::Raycast({-0.1f, 0.f, 0.f}, {0.f, -1.f, 0.f}, ray, 10.f));
}

TEST_F(QueryTest, QueriesSeeWhereCodeMovedThingsThisFrame) {
    SceneObject& mover = Object("mover", {0.f, -3.f, 0.f});
    Box(mover, glm::vec3(1.f));
    Steps(1);
    mover.SetPosition({10.f, -3.f, 0.f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f));
    ASSERT_TRUE(Physics::Raycast({10.f, 0.f, 0.f}, {0.f, -2.f, 0.f}, hit, 10.f));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_EQ(&hit.collider->object(), &mover);
}

// The world keeps each collider's shape while its pose and local shape stay as they were; every
// kind of change made between steps must show in the queries at once and in the next steps.
TEST_F(QueryTest, ShapesFollowEveryChangeOfPoseParentOrSize) {
    struct Case {
        const char* change;
        void (*apply)(SceneObject& holder, SceneObject& elsewhere, SceneObject& mover, engine::BoxCollider& box);
        bool leavesOldPlace;
    };
    using engine::BoxCollider;
    // clang-format off
    const Case cases[] = {
        {"parent moved", [](SceneObject& h, SceneObject&, SceneObject&, BoxCollider&) { h.SetPosition({10.f, 0.f, 0.f}); }, true},
        {"parent turned", [](SceneObject& h, SceneObject&, SceneObject&, BoxCollider&) { h.SetEulerAngles({0.f, 180.f, 0.f}); }, true},
        {"reparented", [](SceneObject&, SceneObject& e, SceneObject& m, BoxCollider&) { m.SetParent(&e, false); }, true},
        {"centre moved", [](SceneObject&, SceneObject&, SceneObject&, BoxCollider& b) { b.center = {10.f, 0.f, 0.f}; }, true},
        {"grown", [](SceneObject&, SceneObject&, SceneObject&, BoxCollider& b) { b.size = {21.f, 1.f, 1.f}; }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SceneObject& holder = Object("holder", {0.f, 0.f, 0.f});
        SceneObject& elsewhere = Object("elsewhere", {10.f, 0.f, 0.f});
        SceneObject& mover = scene.CreateObject("mover", &holder);
        mover.SetLocalPosition({-5.f, -3.f, 0.f});
        BoxCollider& box = Box(mover, glm::vec3(1.f));
        Steps(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({-5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f));
        ASSERT_FALSE(Physics::Raycast({5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f));
        c.apply(holder, elsewhere, mover, box);  // each puts (a part of) the box under x = 5
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(Physics::Raycast({-5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f), !c.leavesOldPlace);
            EXPECT_TRUE(Physics::Raycast({5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f));
            Steps(1);
        }
        holder.SetActive(false);
        elsewhere.SetActive(false);
    }
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersOfTheMask) {
    SceneObject& a = Object("a", {0.f, 0.f, 0.f}, "Character");
    Box(a, glm::vec3(1.f));
    SceneObject& b = Object("b", {1.2f, 0.f, 0.f}, "Character");
    b.AddComponent<engine::SphereCollider>().radius = 0.3f;
    SceneObject& c = Object("c", {0.f, 3.f, 0.f}, "Character");
    Box(c, glm::vec3(1.f));
    SceneObject& d = Object("d", {0.f, 0.f, 0.f}, "Debris");
    Box(d, glm::vec3(1.f));
    std::vector<engine::Collider*> found;
    ASSERT_EQ(Physics::OverlapSphere({0.6f, 0.f, 0.f}, 0.4f, Mask("Character"), found), 2);
    EXPECT_EQ(&found[0]->object(), &a);
    EXPECT_EQ(&found[1]->object(), &b);
}

TEST_F(QueryTest, BadQueryInputGivesNoHits) {
    SceneObject& a = Object("a", {0.f, -2.f, 0.f});
    Box(a, glm::vec3(1.f));
    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.5f, glm::vec3(0.f), 10.f, ~0u, hits), 0);
    EXPECT_EQ(Physics::SphereCastAll({NAN, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, 10.f, ~0u, hits), 0);
    EXPECT_EQ(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.5f, {0.f, -1.f, 0.f}, -3.f, ~0u, hits), 0);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, NAN));
}

}  // namespace
