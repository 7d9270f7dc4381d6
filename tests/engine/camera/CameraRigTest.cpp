/*
 * Tests how virtual cameras drive the real one. Each test creates virtual cameras in the fixture's
 * scene, and the brain on the main camera object picks the live one, then blends, follows or aims
 * and writes the resulting pose and field of view. Most tests call Advance with a chosen time step
 * so that the expected pose can be worked out by hand; one runs a whole scene frame instead.
 * Changes to a virtual camera show on the main camera only after the next advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "../scene/SceneTestUtil.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

using engine::CameraBrain;
using engine::VirtualCamera;

class CameraRigTest : public ::testing::Test, public SceneFixture {
protected:
    // These three members initialise in this order: the object must exist before the camera and
    // the brain are added to it, and the scene comes from a base class, which is built earlier
    // still.
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();

    // Adds an enabled virtual camera on its own object. The creation order matters to the tests,
    // since the latest enabled camera wins among equal priorities.
    VirtualCamera& Virtual(glm::vec3 at, int priority = 10, float fov = 60.f) {
        auto& o = scene.CreateObject("Virtual");
        o.SetPosition(at);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.fieldOfView = fov;
        return v;
    }
};

TEST_F(CameraRigTest, LiveIsHighestPriorityThenLatestEnabled) {
    auto& a = Virtual({0.f, 0.f, 0.f}, 10);
    auto& b = Virtual({0.f, 0.f, 0.f}, 10);
    EXPECT_EQ(VirtualCamera::Live(), &b) << "ties go to the latest enabled";
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), &a) << "re-enabling makes it the latest";
    auto& high = Virtual({0.f, 0.f, 0.f}, 20);
    EXPECT_EQ(VirtualCamera::Live(), &high);
    high.object().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), &a) << "an inactive object does not count";
    // Dropping to 5 puts this camera below the other one's 10, so priority beats the later
    // enabling.
    a.priority = 5;
    EXPECT_EQ(VirtualCamera::Live(), &b);
    scene.Destroy(b.object());
    EXPECT_EQ(VirtualCamera::Live(), &a);
}

TEST_F(CameraRigTest, BlendRunsFromTheOldViewToTheNewOneOverTheBlendTime) {
    brain.defaultBlend = 1.f;
    Virtual({0.f, 0.f, -10.f}, 10, 60.f);
    brain.Advance(0.f);
    EXPECT_EQ(cameraObject.position(), glm::vec3(0.f, 0.f, -10.f)) << "the first view is a cut";
    EXPECT_FALSE(brain.isBlending());

    auto& win = Virtual({10.f, 4.f, -10.f}, 20, 40.f);
    win.object().SetLocalEulerAngles({0.f, 90.f, 0.f});
    // A zero step lets the brain notice the new live camera and start the blend without moving
    // along it.
    brain.Advance(0.f);
    EXPECT_EQ(brain.liveCamera(), &win);
    EXPECT_TRUE(brain.isBlending());
    EXPECT_EQ(cameraObject.position(), glm::vec3(0.f, 0.f, -10.f)) << "a blend starts where the camera was";
    brain.Advance(0.5f);
    EXPECT_NEAR(cameraObject.position().x, 5.f, 1e-4f) << "ease in-out passes half way at half time";
    // The field of view blends along with the position: half way from 60 to 40 is 50.
    EXPECT_NEAR(camera.fieldOfView, 50.f, 1e-4f);
    brain.Advance(0.5f);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_NEAR(glm::distance(cameraObject.position(), glm::vec3(10.f, 4.f, -10.f)), 0.f, 1e-5f);
    // A quaternion and its negative stand for the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(cameraObject.rotation(), win.object().rotation())), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.f);
}

TEST_F(CameraRigTest, ZeroBlendCutsAndAnInterruptedBlendDoesNotJump) {
    brain.defaultBlend = 0.f;
    Virtual({0.f, 0.f, 0.f});
    brain.Advance(0.f);
    auto& b = Virtual({8.f, 0.f, 0.f}, 20);
    brain.Advance(0.f);
    EXPECT_EQ(cameraObject.position().x, 8.f);

    brain.defaultBlend = 1.f;
    b.SetEnabled(false);  // back to the first one, blending
    brain.Advance(0.5f);
    const float midway = cameraObject.position().x;
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 8.f);
    b.SetEnabled(true);  // and back again before that blend ends
    // The new blend must start from the pose reached so far. Starting from the pose of either
    // virtual camera would make the view jump to 0 or 8.
    brain.Advance(0.f);
    EXPECT_FLOAT_EQ(cameraObject.position().x, midway);
}

TEST_F(CameraRigTest, FollowKeepsTheOffsetWithDamping) {
    auto& player = scene.CreateObject("Player");
    player.SetPosition({3.f, 1.f, 0.f});
    auto& v = Virtual({0.f, 0.f, 0.f});
    v.follow.Reset(&player);
    v.followOffset = {0.f, 2.f, -10.f};
    v.damping = {1.f, 0.f, 0.f};
    // The x axis is damped, yet the first advance goes straight to target plus offset: (3, 1, 0) +
    // (0, 2, -10) = (3, 3, -10).
    brain.Advance(0.1f);
    EXPECT_EQ(cameraObject.position(), glm::vec3(3.f, 3.f, -10.f)) << "going live snaps to the target";

    player.SetPosition({5.f, 2.f, 0.f});
    brain.Advance(1.f);
    // With damping 1 and a step of 1 s, the fraction 1 - e^-1, about 0.632, of the 2 unit gap is
    // closed, which gives x of about 4.264.
    EXPECT_NEAR(cameraObject.position().x, 3.f + 2.f * (1.f - std::exp(-1.f)), 1e-4f) << "damped axis";
    EXPECT_FLOAT_EQ(cameraObject.position().y, 4.f) << "undamped axis snaps";
}

TEST_F(CameraRigTest, LookAtTurnsTheViewTowardsTheTarget) {
    auto& target = scene.CreateObject("Target");
    target.SetPosition({10.f, 0.f, 0.f});
    auto& v = Virtual({0.f, 0.f, 0.f});
    v.lookAt.Reset(&target);
    brain.Advance(0.f);
    EXPECT_NEAR(glm::dot(cameraObject.forward(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-5f);
    EXPECT_NEAR(cameraObject.up().y, 1.f, 1e-5f);
}

TEST_F(CameraRigTest, BrainFollowsInTheFrameAfterTheUpdates) {
    auto& player = scene.CreateObject("Player");
    auto& v = Virtual({0.f, 0.f, 0.f});
    v.follow.Reset(&player);
    v.followOffset = {0.f, 0.f, -5.f};
    player.SetPosition({7.f, 0.f, 0.f});
    // Runs a real frame instead of calling Advance, so this also covers the brain being driven by
    // the scene and seeing the player's new position in the same frame.
    Frames(1);
    EXPECT_EQ(cameraObject.position(), glm::vec3(7.f, 0.f, -5.f));
}

TEST_F(CameraRigTest, NarrowScreensPullTheViewBackToKeepTheMinimumHalfWidth) {
    auto& player = scene.CreateObject("Player");
    auto& v = Virtual({0.f, 0.f, 0.f});
    v.follow.Reset(&player);
    v.followOffset = {0.f, 2.f, -10.f};
    v.minHalfWidth = 6.f;
    const float tanHalf = std::tan(glm::radians(30.f));
    // Portrait phones from the narrowest to the widest, and a square screen that needs no help.
    for (auto [w, h] : {std::pair{390, 844}, {360, 640}, {540, 960}, {1000, 1000}}) {
        engine::Screen::Set(w, h);
        brain.Advance(0.f);
        const float aspect = static_cast<float>(w) / h;
        // Half the visible width at the player's depth is distance * tan(30°) * aspect. At the
        // authored distance of 10 that is about 2.67 for 390x844, so the view must go back to
        // about 22.5 to reach 6. The 1000x1000 screen gives 5.77 and needs about 10.4.
        const float halfWidth = -cameraObject.position().z * tanHalf * aspect;
        EXPECT_GE(halfWidth, 6.f - 1e-3f) << w << "x" << h;
        EXPECT_GE(-cameraObject.position().z, 10.f) << "never nearer than authored";
        // Lengthened along the offset: the followed point keeps its place in the picture.
        EXPECT_NEAR(cameraObject.position().y / cameraObject.position().z, -0.2f, 1e-5f);
        EXPECT_TRUE(camera.InView(player.position()));
        // A point at 5.9 lies just inside the promised half width of 6, which checks the camera's
        // own view test as well as the arithmetic above.
        EXPECT_TRUE(camera.InView(player.position() + glm::vec3(5.9f, 0.f, 0.f)));
    }
    // Screen is static state, so the size is put back before other tests run.
    engine::Screen::Set(0, 0);
}

TEST_F(CameraRigTest, AShakeMovesOnlyTheDrawnViewOnUnscaledTimeAndFadesOut) {
    Virtual({0.f, 0.f, -10.f});
    engine::Screen::Set(540, 960);
    brain.Advance(0.f);
    // The right edge of the view at depth 10, with 540 / 960 = 0.5625 as the aspect, less 0.01:
    // about 3.24. A point this close to the edge would drop out if the shake entered the view
    // test.
    const glm::vec3 edge{10.f * std::tan(glm::radians(30.f)) * 0.5625f - 0.01f, 0.f, 0.f};
    ASSERT_TRUE(camera.InView(edge));
    brain.Shake(0.3f, 0.25f);
    std::vector<glm::vec3> path;
    // Twenty frames of 1/60 s make 0.33 s, which runs past the 0.25 s shake, so the last offset
    // must be back at zero.
    for (int frame = 0; frame < 20; ++frame) {
        brain.Advance(0.f, 1.f / 60.f);  // a paused game: no scaled time, the shake still plays
        path.push_back(camera.viewOffset);
        EXPECT_EQ(cameraObject.position(), glm::vec3(0.f, 0.f, -10.f)) << "the pose the game reads";
        EXPECT_TRUE(camera.InView(edge)) << "what is in view never depends on the shake";
        EXPECT_LE(glm::length(camera.viewOffset), 0.3f * 1.5f);
    }
    // Guards against a shake that does nothing, which would meet the upper limit and the final
    // zero just as well.
    EXPECT_GT(glm::length(path[1]), 0.05f);
    EXPECT_EQ(camera.viewOffset, glm::vec3(0.f)) << "over after 0.25 s";
    EXPECT_FALSE(brain.isShaking());

    brain.Shake(0.3f, 0.25f);
    for (const glm::vec3& expected : path) {
        brain.Advance(0.f, 1.f / 60.f);
        // The comparison is exact, so the offsets may depend only on the arguments and the elapsed
        // time, not on random numbers that differ between shakes.
        EXPECT_EQ(camera.viewOffset, expected) << "the same jolt every time";
    }
    engine::Screen::Set(0, 0);
}

}  // namespace
