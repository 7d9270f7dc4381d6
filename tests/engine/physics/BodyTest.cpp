/*
 * Tests how rigid bodies move and collide in the static physics world. Each test builds platforms,
 * boxes and characters through the shared fixture, then alternates moves made by code with
 * simulation steps and checks where the bodies end up. Moving an object only places it; overlaps
 * are resolved when the next step runs, so most position checks come after a step. The tests also
 * cover which components count as part of the world, and how it copes with invalid numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using engine::Rigidbody;

namespace {

class BodyTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(BodyTest, CharacterStandsOnPlatformsAcrossSeamsAndFallsOffTheEdge) {
    Platform("left", -10.f, 0.f, 0.f);
    Platform("right", 0.f, 5.f, 0.f);
    Rigidbody& rb = Character("walker", {-3.f, 1.f, 0.f});
    engine::SceneObject& o = rb.object();
    Steps(50);
    EXPECT_NEAR(o.position().y, 0.f, 1e-3f);
    // Walk right by code across the seam at x = 0: the feet stay on the top face.
    for (int i = 0; i < 200 && o.position().x < 4.5f; ++i) {
        // Going from -3 to 4.5 at 0.05 a step takes about 150 rounds, so the limit of 200 only
        // stops the loop if the character gets stuck.
        o.SetPosition(o.position() + glm::vec3(0.05f, 0.f, 0.f));
        Steps(1);
        // Checked after each step, because a snag or dip at the seam could be gone again by the
        // end of the walk.
        ASSERT_NEAR(o.position().y, 0.f, 1e-3f) << "at x " << o.position().x;
    }
    EXPECT_NEAR(rb.velocity.y, 0.f, 1e-4f);
    // Past the right end there is nothing below.
    o.SetPosition({6.f, 0.f, 0.f});
    // At 0.02 s a step this is half a second of falling. Under ordinary gravity that gives a speed
    // near 4.9 and a drop of more than 1, so the limits below leave some room.
    Steps(25);
    EXPECT_LT(o.position().y, -1.f);
    EXPECT_LT(rb.velocity.y, -4.f);
}

TEST_F(BodyTest, WallStopsACharacterUntilItsColliderGoesOff) {
    Platform("floor", -10.f, 10.f, 0.f);
    engine::SceneObject& wall = Object("wall", {2.f, 1.5f, 0.f});
    auto& wallBox = Box(wall, {0.4f, 3.f, 4.f});
    Rigidbody& rb = Character("walker", {0.f, 0.f, 0.f});
    engine::SceneObject& o = rb.object();
    // The moves add up to 6 units, far beyond the wall. Each one enters it by 0.1 at most, so the
    // nearest way out is back to the left.
    for (int i = 0; i < 60; ++i) {
        o.SetPosition(o.position() + glm::vec3(0.1f, 0.f, 0.f));
        Steps(1);
    }
    // The wall's left face is at 1.8; the box's half width 0.25.
    EXPECT_NEAR(o.position().x, 1.55f, 1e-3f);
    EXPECT_NEAR(o.position().y, 0.f, 1e-3f);
    wallBox.SetEnabled(false);
    // Ten moves of 0.1 lead from 1.55 to about 2.55, into the space the wall still fills, which is
    // possible only once its collider is out.
    for (int i = 0; i < 10; ++i) {
        o.SetPosition(o.position() + glm::vec3(0.1f, 0.f, 0.f));
        Steps(1);
    }
    EXPECT_GT(o.position().x, 2.5f);
}

TEST_F(BodyTest, PositionsSetByCodeAreKeptAndResolvedAtTheNextStep) {
    Platform("floor1", -10.f, 10.f, 0.f);
    Platform("floor2", -10.f, 10.f, 4.f);
    Rigidbody& rb = Character("climber", {0.f, 0.f, 0.f});
    engine::SceneObject& o = rb.object();
    Steps(5);
    // A jump to the upper floor passes through the lower floor's slab: code moves are not swept.
    o.SetPosition({1.f, 4.f, 0.f});
    Steps(1);
    EXPECT_NEAR(o.position().x, 1.f, 1e-4f);
    EXPECT_NEAR(o.position().y, 4.f, 1e-3f);
    // Placed a little into the upper floor's slab, it comes out through the nearest face.
    o.SetPosition({1.f, 3.9f, 0.f});
    Steps(1);
    EXPECT_NEAR(o.position().y, 4.f, 1e-3f);
}

TEST_F(BodyTest, FastFallDoesNotTunnelThroughAThinPlatform) {
    Platform("thin", -5.f, 5.f, 0.f, 0.1f);
    Rigidbody& rb = Character("faller", {0.f, 2.f, 0.f});
    // At 80 units a second a 0.02 s step covers 1.6 units, sixteen times the platform's thickness.
    // Checking only the end position of each step would miss it, so motion from velocity has to be
    // swept, unlike moves made by code.
    rb.velocity = {0.f, -80.f, 0.f};
    Steps(10);
    EXPECT_NEAR(rb.object().position().y, 0.f, 1e-3f);
}

TEST_F(BodyTest, KinematicBodiesMoveOnlyByCodeAndGravityCanBeOff) {
    engine::SceneObject& k = Object("kinematic", {0.f, 5.f, 0.f});
    Box(k, glm::vec3(1.f));
    auto& kinematic = k.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    // A velocity on a kinematic body must have no effect; the position is compared exactly after
    // 20 steps.
    kinematic.velocity = {3.f, 0.f, 0.f};
    engine::SceneObject& f = Object("floating", {5.f, 5.f, 0.f});
    Box(f, glm::vec3(1.f));
    auto& floating = f.AddComponent<Rigidbody>();
    floating.useGravity = false;
    Steps(20);
    EXPECT_EQ(k.position(), glm::vec3(0.f, 5.f, 0.f));
    EXPECT_EQ(f.position(), glm::vec3(5.f, 5.f, 0.f));
    // A kinematic platform carries a dynamic body resting on it when code lifts it.
    Rigidbody& rider = Character("rider", {0.f, 5.5f, 0.f});
    Steps(10);
    // The box is 1 high, so its top starts at 5.5, where the rider stands. Five lifts of 0.1 bring
    // the top, and the rider with it, to 6.
    for (int i = 1; i <= 5; ++i) {
        k.SetPosition({0.f, 5.f + 0.1f * i, 0.f});
        Steps(1);
    }
    EXPECT_NEAR(rider.object().position().y, 6.f, 1e-3f);
}

// With a force of 10 and a mass of 2, an impulse gives 10 / 2 = 5 and a velocity change ignores
// the mass and gives 10. A plain force also scales with the step: 10 / 2 * 0.02 = 0.1.
TEST_F(BodyTest, ImpulseAndVelocityChangeScaleWithMass) {
    struct Case {
        engine::ForceMode mode;
        float mass;
        float expected;
    };
    for (const Case& c :
         {Case{engine::ForceMode::Impulse, 2.f, 5.f}, Case{engine::ForceMode::VelocityChange, 2.f, 10.f},
          Case{engine::ForceMode::Force, 2.f, 5.f * 0.02f}}) {
        engine::SceneObject& o = Object("b", {0.f, 0.f, 0.f});
        Box(o, glm::vec3(1.f));
        auto& rb = o.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.mass = c.mass;
        rb.AddForce({10.f, 0.f, 0.f}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.velocity.x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Removed before the next case, which puts its own box at the same place and would
        // otherwise overlap this one.
        engine::Destroy(o);
    }
}

TEST_F(BodyTest, CollidersAndBodiesTakePartOnlyWhileEnabledAndActive) {
    using engine::PhysicsWorld;
    engine::SceneObject& parent = Object("parent", {0.f, 0.f, 0.f});
    engine::SceneObject& child = scene.CreateObject("child", &parent);
    auto& box = Box(child, glm::vec3(1.f));
    auto& rb = child.AddComponent<Rigidbody>();
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 1u);
    EXPECT_EQ(PhysicsWorld::BodyCount(), 1u);
    box.SetEnabled(false);
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 0u);
    box.SetEnabled(true);
    parent.SetActive(false);  // deactivating a parent takes the whole subtree out
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::BodyCount(), 0u);
    Steps(5);
    EXPECT_EQ(child.position(), glm::vec3(0.f));  // an inactive body does not fall
    parent.SetActive(true);
    // Going inactive and active again must link the collider to its body once more, not just
    // restore the counts.
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    engine::Destroy(parent);
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::BodyCount(), 0u);
    // One more step after the objects are gone exercises the world with nothing left to simulate.
    Steps(1);
}

TEST_F(BodyTest, BadInputNeverCrashesOrExplodes) {
    Platform("floor", -10.f, 10.f, 0.f);
    engine::LogCapture log;
    Rigidbody& nan = Character("nan", {0.f, 0.f, 0.f});
    Steps(2);
    // Both velocity and position are invalid here. The body must recover to a finite place on the
    // floor with its velocity cleared.
    nan.velocity = {NAN, 0.f, 0.f};
    nan.object().SetPosition({NAN, 1.f, 0.f});
    Steps(5);
    EXPECT_TRUE(std::isfinite(nan.object().position().x));
    EXPECT_NEAR(nan.object().position().y, 0.f, 1e-3f);
    EXPECT_EQ(nan.velocity, glm::vec3(0.f));
    nan.velocity = {0.f, NAN, 0.f};
    Steps(2);
    int reports = 0;
    // Each matching line adds one. NaN was set on two separate occasions, yet a single report is
    // expected, so a broken body does not flood the log.
    for (const std::string& line : log.lines()) reports += line.find("NaN") != std::string::npos;
    EXPECT_EQ(reports, 1);

    // Degenerate and negative sizes, a zero mass, huge and invalid steps.
    engine::SceneObject& flat = Object("flat", {3.f, 2.f, 0.f}, "Debris");
    Box(flat, {-1.f, 0.f, 2.f});
    auto& flatBody = flat.AddComponent<Rigidbody>();
    flatBody.mass = 0.f;
    engine::SceneObject& dot = Object("dot", {-3.f, 2.f, 0.f}, "Debris");
    dot.AddComponent<engine::SphereCollider>().radius = -0.5f;
    dot.AddComponent<Rigidbody>();
    // These go straight to the world, past the fixture's normal stepping, to show that a huge,
    // negative or non-finite time step does no lasting harm.
    for (float dt : {1e9f, -1.f, NAN, INFINITY}) engine::PhysicsWorld::Step(dt);
    Steps(100);
    for (engine::SceneObject* o : {&flat, &dot}) {
        const glm::vec3 p = o->position();
        // One NaN or infinite coordinate makes the sum non-finite, so a single test covers all
        // three.
        EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
        EXPECT_GT(p.y, -1.f);
        EXPECT_LT(std::fabs(p.x), 20.f);
    }
}

}  // namespace
