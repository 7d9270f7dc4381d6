/*
 * Tests two camera behaviours: the level rig that passes from a follow view to a win view, and a
 * third-person camera that eases towards a target. The rig tests build a level with a player, wire
 * the cameras by hand and start the level before checking which view is live. The third-person
 * tests need only a camera and a target, and step frames so that the camera takes up its settings
 * and moves.
 */
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "characters/CameraThirdPerson.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"

namespace {

// The level's camera rig: a follow view, a win view (inactive) and confetti.
struct RigScene : CharacterScene {
    // A reference, so it is bound in the initialiser list. That works because the base class has
    // already built the level that AddPlayer adds to.
    Player& player;
    engine::VirtualCamera* follow = nullptr;
    engine::VirtualCamera* win = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    RigScene() : player(AddPlayer()) {
        AddFloor(0.f);
        engine::SceneObject& cameras = rig->object();
        follow = &scene.CreateObject("Follow", &cameras).AddComponent<engine::VirtualCamera>();
        engine::SceneObject& winObject = scene.CreateObject("Win", &cameras);
        win = &winObject.AddComponent<engine::VirtualCamera>();
        winObject.SetActive(false);
        confetti = &scene.CreateObject("Confetti", &cameras).AddComponent<engine::ParticleSystem>();
        // The rig's references are filled before Start, so they are in place when the level
        // initialises.
        rig->virtualCamera.Reset(follow);
        rig->winCamera.Reset(win);
        rig->confetti.Reset(confetti);
        Start();
    }
};

TEST(CameraRig, FollowsThePlayerDuringPlay) {
    RigScene s;
    s.Frames(1);
    EXPECT_EQ(s.follow->follow.get(), &s.player.object());
    EXPECT_TRUE(s.follow->enabled());
    EXPECT_EQ(engine::VirtualCamera::Live(), s.follow);
}

TEST(CameraRig, AWinHandsOverToTheWinViewWithConfetti) {
    RigScene s;
    s.Frames(1);
    s.level.LevelWin();
    // No frame runs between the win and these checks, so the whole handover must happen inside
    // LevelWin.
    EXPECT_TRUE(s.confetti->isPlaying());
    EXPECT_TRUE(s.win->object().activeSelf());
    EXPECT_EQ(s.win->follow.get(), &s.player.object());
    EXPECT_FALSE(s.follow->object().activeSelf());
    EXPECT_EQ(engine::VirtualCamera::Live(), s.win);
}

TEST(CameraRig, ALossChangesNothing) {
    RigScene s;
    s.player.HP(0.f);
    EXPECT_TRUE(s.follow->object().activeSelf());
    EXPECT_FALSE(s.win->object().activeSelf());
}

// Both members are made from the base's scene, which is constructed before them.
struct ThirdPerson : SceneFixture {
    CameraThirdPerson& camera = scene.CreateObject("Camera").AddComponent<CameraThirdPerson>();
    engine::SceneObject& target = scene.CreateObject("Target");
};

TEST(ThirdPersonCamera, TargetSmoothingIsClamped) {
    // Pairs of a given value and the one used: 0.01 is raised to 0.02, 5 is lowered to 1, and 0.5
    // lies inside the range and is kept.
    for (const auto& [given, used] : {std::pair{0.01f, 0.02f}, std::pair{5.f, 1.f}, std::pair{0.5f, 0.5f}}) {
        // A fresh scene for each pair, so no smoothing value carries over from the last one.
        ThirdPerson s;
        s.camera.SetCameraTarget(&s.target, given);
        s.Frames(1);
        EXPECT_FLOAT_EQ(s.camera._cameraSmoothDamp, used);
    }
}

TEST(ThirdPersonCamera, PointFollowingWaitsWhileATargetIsSet) {
    ThirdPerson s;
    s.camera.SetCameraTarget(&s.target, 0.3f);
    s.Frames(1);
    const glm::vec3 at = s.camera.object().position();
    const glm::quat facing = s.camera.object().rotation();
    // The point is far away, so even a small smoothed step towards it would show. Position and
    // rotation must stay exactly as they were.
    s.camera.FollowPosition(glm::vec3(50.f));
    s.camera.FollowPositionRotation(glm::vec3(50.f));
    EXPECT_EQ(s.camera.object().position(), at);
    EXPECT_EQ(s.camera.object().rotation(), facing);
    // Lets go of the target. The same FollowPosition call that was ignored above must now move the
    // camera.
    s.camera.ResetParameters();
    s.Frames(1);
    s.camera.FollowPosition(glm::vec3(50.f));
    EXPECT_NE(s.camera.object().position(), at);
}

TEST(ThirdPersonCamera, SettlesOnTheTargetOffset) {
    ThirdPerson s;
    s.target.SetPosition(glm::vec3(3.f, 1.f, 0.f));
    s.camera.SetCameraTarget(&s.target, 0.1f);
    s.Frames(120);
    // The camera rests at the target's position plus its offset, not on the target itself, and
    // must be within 0.001 of that point after 120 frames.
    const glm::vec3 goal = s.target.position() + s.camera.targetOffset;
    EXPECT_NEAR(glm::distance(s.camera.object().position(), goal), 0.f, 1e-3f);
}

}  // namespace
