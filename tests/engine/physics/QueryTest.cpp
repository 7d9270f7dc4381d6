#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

using engine::Physics;
using engine::RaycastHit;
using engine::SceneObject;

namespace {

class QueryTest : public ::testing::Test, public PhysicsFixture {
protected:
    uint32_t Mask(const char* layer) { return engine::LayerMask::GetMask({layer}); }
};

// A body below holder with a collider on a part of it, stepped (falling, or still: the
// write-back then sets no pose), then moved from above by the holder to x = 5.
SceneObject* PartMovedFromAbove(QueryTest& t, SceneObject& holder, SceneObject& mover, bool falls) {
    mover.SetActive(false);
    SceneObject& body = t.scene.CreateObject("body", &holder);
    body.SetLocalPosition({-5.f, -3.f, 0.f});
    auto& rb = body.AddComponent<engine::Rigidbody>();
    rb.freezeRotation = true;
    rb.useGravity = falls;
    SceneObject& part = t.scene.CreateObject("part", &body);
    t.Box(part, glm::vec3(1.f));
    t.Steps(2);
    holder.SetPosition({10.f, 0.f, 0.f});
    return &part;
}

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

// Between steps the queries search the step's sorted lists and what code changed since; each
// kind of change made after a step must show at once: found where it is now, not where it was.
TEST_F(QueryTest, ChangesAfterTheStepShowInTheQueriesAtOnce) {
    struct Case {
        const char* change;
        // Returns the object that should now be under x = 5 and no longer under x = -5.
        SceneObject* (*apply)(QueryTest& t, SceneObject& holder, SceneObject& mover);
        const char* askedLayer;  // the layer the queries ask for after the change
    };
    // clang-format off
    const Case cases[] = {
        {"object moved", [](QueryTest&, SceneObject&, SceneObject& m) { m.SetPosition({5.f, -3.f, 0.f}); return &m; }, "Default"},
        {"parent moved", [](QueryTest&, SceneObject& h, SceneObject& m) { h.SetPosition({10.f, 0.f, 0.f}); return &m; }, "Default"},
        {"layer changed", [](QueryTest&, SceneObject&, SceneObject& m) {
            m.SetLayer(engine::Layers::NameToLayer("Debris"));
            m.SetPosition({5.f, -3.f, 0.f});
            return &m; }, "Debris"},
        {"joined", [](QueryTest& t, SceneObject&, SceneObject& m) {
            m.SetActive(false);
            SceneObject& o = t.Object("joined", {5.f, -3.f, 0.f});
            o.AddComponent<engine::SphereCollider>();
            return &o; }, "Default"},
        {"character moved by code", [](QueryTest& t, SceneObject&, SceneObject& m) {
            m.SetActive(false);
            engine::Rigidbody& rb = t.Character("walker", {5.f, -4.f, 0.f});
            t.Steps(2);  // its shapes are carried along by the body's motion
            rb.object().SetPosition({5.f, -4.f, 0.f});
            return &rb.object(); }, "Character"},
        {"falling body's part moved from above", [](QueryTest& t, SceneObject& h, SceneObject& m) {
            return PartMovedFromAbove(t, h, m, true); }, "Default"},
        {"still body's part moved from above", [](QueryTest& t, SceneObject& h, SceneObject& m) {
            return PartMovedFromAbove(t, h, m, false); }, "Default"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SceneObject& holder = Object("holder", {0.f, 0.f, 0.f});
        SceneObject& mover = scene.CreateObject("mover", &holder);
        mover.SetLocalPosition({-5.f, -3.f, 0.f});
        Box(mover, glm::vec3(1.f));
        Steps(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({-5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f));
        SceneObject* now = c.apply(*this, holder, mover);
        const uint32_t mask = Mask(c.askedLayer);
        ASSERT_TRUE(Physics::Raycast({5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f, mask));
        EXPECT_EQ(&hit.collider->object(), now);
        EXPECT_FALSE(Physics::Raycast({-5.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, hit, 10.f, mask));
        std::vector<engine::Collider*> found;
        EXPECT_EQ(Physics::OverlapSphere({-5.f, -3.f, 0.f}, 0.2f, ~0u, found), 0);
        EXPECT_GE(Physics::OverlapSphere({5.f, -3.f, 0.f}, 0.2f, mask, found), 1);
        holder.SetActive(false);
        now->SetActive(false);
    }
}

// The queries through the lists against the same queries testing every collider, which they
// do after any write of a shape field until the next step: equal hits, in equal order, on a
// random scene of every shape, parents, bodies and triggers, after steps and after changes by
// code between them.
TEST_F(QueryTest, ListedQueriesMatchTestingEveryCollider) {
    engine::Random rng(7);
    const char* layers[] = {"Default", "Character", "Trigger", "Debris"};
    auto layer = [&] { return layers[rng.Range(0, 4)]; };
    auto point = [&](float spread) {
        return glm::vec3(rng.Range(-spread, spread), rng.Range(-spread * 0.5f, spread * 0.5f), rng.Range(-2.f, 2.f));
    };
    std::vector<SceneObject*> objects;
    std::vector<engine::BoxCollider*> boxes;
    for (int i = 0; i < 40; ++i) {
        SceneObject& parent = Object("parent", point(30.f), layer());
        parent.SetEulerAngles({0.f, 0.f, rng.Range(0.f, 90.f)});
        objects.push_back(&parent);
        for (int k = 0; k < 3; ++k) {
            SceneObject& o = scene.CreateObject("part", &parent);
            o.SetLocalPosition(point(2.f));
            o.SetLayer(engine::Layers::NameToLayer(layer()));
            const bool trigger = rng.Value() < 0.3f;
            if (const int kind = rng.Range(0, 3); kind == 0) {
                boxes.push_back(&Box(o, {rng.Range(0.2f, 3.f), rng.Range(0.2f, 3.f), 1.f}, trigger));
            } else if (kind == 1) {
                auto& ball = o.AddComponent<engine::SphereCollider>();
                ball.radius = rng.Range(0.2f, 1.5f);
                ball.isTrigger = trigger;
            } else {
                auto& pill = o.AddComponent<engine::CapsuleCollider>();
                pill.direction = rng.Range(0, 3);
                pill.isTrigger = trigger;
            }
            objects.push_back(&o);
        }
        if (i % 4 == 0) Character("walker", point(30.f));
    }
    Platform("ground", -40.f, 40.f, -16.f);

    struct Query {
        glm::vec3 origin, direction;
        float radius, distance;
        uint32_t mask;
        engine::QueryTriggers triggers;
    };
    std::vector<Query> queries;
    for (int i = 0; i < 150; ++i)
        queries.push_back({point(32.f), point(1.f) + glm::vec3(0.01f, 0.f, 0.f), rng.Range(0.f, 3.f),
                           rng.Range(0.f, 30.f), rng.Value() < 0.2f ? ~0u : Mask(layer()) | Mask(layer()),
                           rng.Value() < 0.5f ? engine::QueryTriggers::Collide : engine::QueryTriggers::Ignore});
    // Every query's results, flattened: colliders by pointer, figures exactly.
    auto run = [&] {
        std::vector<std::string> out;
        std::vector<RaycastHit> hits;
        std::vector<engine::Collider*> found;
        for (const Query& q : queries) {
            Physics::SphereCastAll(q.origin, q.radius, q.direction, q.distance, q.mask, hits, q.triggers);
            RaycastHit ray;
            if (Physics::Raycast(q.origin, q.direction, ray, q.distance, q.mask, q.triggers)) hits.push_back(ray);
            for (const RaycastHit& h : hits)
                out.push_back(testing::PrintToString(std::vector<float>{h.distance, h.point.x, h.point.y, h.point.z,
                                                                        h.normal.x, h.normal.y, h.normal.z}) +
                              h.collider->object().name() + std::to_string(reinterpret_cast<uintptr_t>(h.collider)));
            Physics::OverlapSphere(q.origin, q.radius * 2.f, q.mask, found, q.triggers);
            for (engine::Collider* c : found) out.push_back(std::to_string(reinterpret_cast<uintptr_t>(c)));
            out.push_back("|");
        }
        return out;
    };
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<std::string> listed = run();
        boxes[0]->size = glm::vec3(boxes[0]->size);  // a shape field written: every collider is tested
        const std::vector<std::string> everyCollider = run();
        EXPECT_GT(listed.size(), 2 * queries.size());  // the queries meet something
        EXPECT_EQ(listed, everyCollider);
    };
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Steps(3);
        compare("after the steps");
        Steps(1);
        // Code changes things between steps: moves, turns, layers, joins and leaves.
        for (int i = 0; i < 12; ++i) {
            SceneObject& o = *objects[rng.Range(0, static_cast<int>(objects.size()))];
            switch (rng.Range(0, 5)) {
                case 0: o.SetPosition(point(30.f)); break;
                case 1: o.SetEulerAngles({rng.Range(0.f, 90.f), 0.f, rng.Range(0.f, 90.f)}); break;
                case 2: o.SetLayer(engine::Layers::NameToLayer(layer())); break;
                case 3: o.SetActive(!o.activeSelf()); break;
                default: {
                    SceneObject& joined = scene.CreateObject("joined", &o);
                    joined.SetLocalScale(glm::vec3(rng.Range(0.5f, 3.f)));
                    joined.AddComponent<engine::SphereCollider>();
                    objects.push_back(&joined);
                }
            }
        }
        compare("after changes by code");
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
