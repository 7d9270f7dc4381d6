/*
 * Drives the player with a simulated stick and checks walking, turning, climbing and the states in
 * which the stick is ignored. Push sets the axes and then runs frames of 1/60 s, so an expected
 * distance is speed times frames times kFrame. OnLadderAt skips the climb by placing the player on
 * the rungs by hand. Ladder contact is also reported by hand, and LadderTriggerEnter has to come
 * before a push can lead onto the ladder.
 */
#include <gtest/gtest.h>

#include "../audio/SoundProbe.h"
#include "CharacterScene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The player on the ground floor next to a ladder at x = 2 (height 0 to 4), steered by a stick.
struct Steering : CharacterScene {
    engine::Joystick& stick;
    Ladder& ladder;
    Player& player;
    // Initialisation follows the declaration order: stick, ladder, player. The ground floor is
    // created inside the ladder's initialiser because AddLadder needs it, and Start waits until
    // the upper floor exists too.
    explicit Steering(glm::vec3 at = glm::vec3(0.f))
        : stick(AddUI()), ladder(AddLadder(AddFloor(0.f), 2.f, 0.f, 4.f)), player(AddPlayer(at)) {
        AddFloor(4.f);
        Start();
    }
    void Push(float x, float y, int frames = 1) {
        stick.SetAxes(glm::vec2(x, y));
        Frames(frames);
    }
    engine::Animator& animator() { return *player.AnimationController->animator(); }
    bool Walking() { return animator().GetBool("Walking"); }
    float X() { return player.object().position().x; }
    float Y() { return player.object().position().y; }
    // Puts the player on the ladder at height y, the move finished.
    void OnLadderAt(float y) {
        // Enters from the nearer end: 3.5 starts at the top floor, 1 would start at the bottom,
        // and exactly 2 counts as the top. The 12 frames (0.2 s) outlast the entering move, so the
        // height set afterwards is not overwritten by it.
        player.object().SetPosition(glm::vec3(2.f, y < 2.f ? 0.f : 4.f, 0.f));
        player.LadderTriggerEnter(&ladder);
        player.LadderEnter();
        Frames(12);
        player.object().SetPosition(glm::vec3(2.f, y, 0.f));
    }
};

TEST(PlayerSteering, HorizontalDeadZoneAndSpeedFollowTheStick) {
    const struct {
        float axis;
        bool walks;
    } cases[] = {{0.1f, false}, {0.149f, false}, {0.15f, true}, {-0.5f, true}, {1.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        Steering s;
        s.Push(c.axis, 0.f);
        EXPECT_EQ(s.Walking(), c.walks);
        // Full deflection walks 6 units per second and the axis scales it directly, without
        // subtracting the dead zone: 0.15 gives 0.15 * 6 / 60 = 0.015 units in one frame.
        EXPECT_NEAR(s.X(), c.walks ? c.axis * 6.f * kFrame : 0.f, 1e-5f);
    }
}

TEST(PlayerSteering, TheBodyTurnsTowardsTheWalk) {
    Steering s;
    s.Push(-1.f, 0.f, 30);
    // A dot product of 1 between unit vectors means the same direction. The mesh object is read
    // because it carries the visible turn.
    EXPECT_NEAR(glm::dot(s.player.meshHandler->object().forward(), glm::vec3(-1.f, 0.f, 0.f)), 1.f, 1e-3f);
}

TEST(PlayerSteering, OnlyAPushOntoTheLadderEntersIt) {
    const struct {
        float y, push;
        bool enters;
    } cases[] = {{0.f, 0.5f, true}, {0.f, -1.f, false}, {4.f, -0.5f, true}, {4.f, 1.f, false}, {0.f, 0.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " pushed " << c.push);
        Steering s(glm::vec3(2.f, c.y, 0.f));
        s.player.LadderTriggerEnter(&s.ladder);
        s.Push(0.f, c.push);
        EXPECT_EQ(s.player.IsOnLadder(), c.enters);
    }
}

TEST(PlayerSteering, SteppingOntoTheLadderSoundsTheClimb) {
    Steering s;
    SoundProbe sounds;
    s.player.LadderTriggerEnter(&s.ladder);
    s.Push(0.f, 0.1f);  // too small a push: still on the floor, silent
    EXPECT_EQ(sounds.Sounding(SFXType::Climb), 0u);
    s.Push(0.f, 0.5f, 3);
    EXPECT_TRUE(s.player.IsOnLadder());
    EXPECT_EQ(sounds.Sounding(SFXType::Climb), 1u);  // once, not every frame on the rungs
}

TEST(PlayerSteering, ClimbingPastTheTopLimitStepsOffAtTheTop) {
    Steering s;
    s.OnLadderAt(3.5f);
    s.Push(0.f, 1.f);
    EXPECT_NEAR(s.Y(), 3.5f + 4.f * kFrame, 1e-4f);  // climbs at LadderSpeed
    // The heights run 3.5, 3.567, 3.633: the second frame passes 3.6, which is 0.9 of 4, and the
    // third frame's push steps off.
    s.Push(0.f, 1.f, 2);                             // past 0.9 of the height: the next push exits
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
    // The state has already changed; these frames let the stepping-off move reach the floor.
    s.Push(0.f, 0.f, 12);
    EXPECT_NEAR(s.Y(), 4.f, 1e-5f);
}

TEST(PlayerSteering, ASidewaysPushOnTheLadderShufflesAndThenLetsGo) {
    Steering s;
    s.OnLadderAt(2.f);
    // 29 frames at 1 unit per second make 0.483, still within 0.5 of the ladder. Three more would
    // make 0.533, so the grip is lost on the way.
    s.Push(1.f, 0.f, 29);
    EXPECT_TRUE(s.player.IsOnLadder());
    EXPECT_NEAR(s.X(), 2.f + 29.f * kFrame, 1e-4f);  // LadderHorizontalSpeed 1
    s.Push(1.f, 0.f, 3);                             // beyond 0.5 from the ladder
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
}

TEST(PlayerSteering, AHalfSidewaysPushOnTheLadderNeitherMovesNorFreezes) {
    Steering s;
    s.OnLadderAt(2.f);
    s.Push(0.f, 0.f);
    EXPECT_EQ(s.animator().speed, 0.f);  // hanging still: the climbing pose freezes
    s.Push(0.f, 1.f);
    EXPECT_EQ(s.animator().speed, 1.f);
    s.Push(0.f, 0.f);
    // 0.4 is beyond the walking dead zone of 0.15 but short of the 0.6 that a sideways move on the
    // ladder needs.
    s.Push(0.4f, 0.f);
    EXPECT_EQ(s.animator().speed, 0.f);  // unchanged
    EXPECT_FLOAT_EQ(s.X(), 2.f);
}

TEST(PlayerSteering, ReleasingTheFingerEndsTheWalkInTheSameFrame) {
    Steering s;
    s.Push(1.f, 0.f);
    ASSERT_TRUE(s.Walking());
    engine::Input::BeginFrame();
    engine::Input::SetPointer(true, glm::vec2(100.f));
    s.Frames(1);
    // A new input frame has to begin before the pointer goes up, so that the release is seen as a
    // change from the held state. The test does not clear the axes itself.
    engine::Input::BeginFrame();
    engine::Input::SetPointer(false, glm::vec2(100.f));
    s.Frames(1);
    EXPECT_FALSE(s.Walking());
}

TEST(PlayerSteering, TheStickDoesNothingWhilePausedInAnAnimationOrDisabled) {
    // Three separate scenes, so that no block on the stick can hide a failure of another.
    Steering paused;
    paused.level.SetPause(true);
    paused.Push(1.f, 0.f);
    EXPECT_FLOAT_EQ(paused.X(), 0.f);

    Steering busy;
    busy.player.StartAnimation();
    busy.Push(1.f, 0.f);
    EXPECT_FLOAT_EQ(busy.X(), 0.f);

    Steering off;
    off.player.joystickHandler->SetJoystickEnbaled(false);
    off.Push(1.f, 1.f);
    EXPECT_FLOAT_EQ(off.X(), 0.f);
    EXPECT_FALSE(off.Walking());
}

TEST(PlayerSteering, AfterTheLevelEndsTheClimberStepsOffAndFacesTheCamera) {
    Steering s;
    s.OnLadderAt(2.f);
    s.level.LevelWin();
    // The stick is held upwards all the while, yet the climber leaves the ladder instead of
    // climbing on. The camera side is -z.
    s.Push(0.f, 1.f, 40);
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
    EXPECT_NEAR(glm::dot(s.player.meshHandler->object().forward(), glm::vec3(0.f, 0.f, -1.f)), 1.f, 1e-3f);
    EXPECT_TRUE(s.player.RB->isKinematic());  // held still while the level is not running
}

TEST(TraderStand, ShowsTheGradeScreenWhileThePlayerStandsThereAndClimbingHidesIt) {
    Steering s(glm::vec3(2.f, 0.f, 0.f));
    s.player.SetTraiderState(true);
    EXPECT_TRUE(s.gradeScreen->activeSelf());
    s.player.SetTraiderState(false);
    EXPECT_FALSE(s.gradeScreen->activeSelf());
    s.player.SetTraiderState(true);
    s.player.LadderTriggerEnter(&s.ladder);
    // The trader state is still set when the climb begins, so entering the ladder must hide the
    // screen by itself.
    s.Push(0.f, 1.f);
    EXPECT_TRUE(s.player.IsOnLadder());
    EXPECT_FALSE(s.gradeScreen->activeSelf());
}

TEST(JoystickHandler, ThresholdsAreInclusive) {
    Steering s;
    PlayerJoystickHandler& h = *s.player.joystickHandler;
    EXPECT_TRUE(h.JoystickCheck(-0.6f, 0.6f));
    EXPECT_FALSE(h.JoystickCheck(0.59f, 0.6f));
    // Exactly the two thresholds, 0.6 sideways on a ladder and 0.15 vertically, the latter
    // negative to show that magnitude counts. No frame runs: the handler reads the stick directly.
    s.stick.SetAxes(glm::vec2(0.6f, -0.15f));
    EXPECT_TRUE(h.IsLadderHorizontal());
    EXPECT_TRUE(h.IsVertical());
}

}  // namespace
