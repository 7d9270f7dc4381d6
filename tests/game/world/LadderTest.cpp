/*
 * Checks how a ladder turns heights into fractions of its length, chooses the border a character
 * steps on or off at, and tells characters that they are near it. The fixture puts the borders and
 * the trigger under the ladder before it calls Init, and the tests rely on that order. Many of
 * them move one shared probe to a point and ask the ladder about it. The two enter limits, 0.1001
 * and 0.8999 of the length, explain many of the expected numbers.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "core/LadderSettingsContainer.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/Ladder.h"
#include "game/world/LadderBottomBorder.h"
#include "game/world/LadderTopBorder.h"
#include "game/world/LadderTrigger.h"

namespace {

// A ladder from height 0 to 4 at x = 0 with the default settings.
struct LadderTest : ::testing::Test, SceneFixture {
    LadderSettingsContainer settings;
    // Members are initialised in declaration order after the SceneFixture base, so scene already
    // exists here, and root has to stay above ladder.
    engine::SceneObject& root = scene.CreateObject("Ladder");
    Ladder& ladder = root.AddComponent<Ladder>();
    engine::SceneObject& probe = scene.CreateObject("Probe");

    LadderTest() {
        engine::SceneObject& bottom = scene.CreateObject("Bottom", &root);
        ladder._bottomBorder = &bottom.AddComponent<LadderBottomBorder>();
        engine::SceneObject& top = scene.CreateObject("Top", &root);
        top.SetLocalPosition({0.f, 4.f, 0.f});
        ladder._topBorder = &top.AddComponent<LadderTopBorder>();
        scene.CreateObject("Trigger", &root).AddComponent<LadderTrigger>();
        ladder.Init(settings);
    }
    // Returns the same probe on each call, so an earlier result moves along with the next call.
    // Use it within one expression.
    const engine::SceneObject& At(float x, float y) {
        probe.SetPosition({x, y, 0.f});
        return probe;
    }
};

TEST_F(LadderTest, HeightsSnapToTheEndsOutsideTheEnterLimits) {
    struct Case {
        float height, fraction;
    };
    // The limits lie at 0.1001 * 4 = 0.4004 and 0.8999 * 4 = 3.5996. Height 0.4 is under the lower
    // one and snaps to 0, while 0.41 gives 0.41 / 4 = 0.1025; 3.6 is over the upper one and snaps
    // to 1.
    for (const Case& c : {Case{2.f, 0.5f}, Case{3.8f, 1.f}, Case{3.6f, 1.f}, Case{3.5f, 0.875f}, Case{0.2f, 0.f},
                          Case{0.4f, 0.f}, Case{0.41f, 0.1025f}, Case{-3.f, 0.f}, Case{9.f, 1.f}})
        EXPECT_NEAR(ladder.GetVerticalPersent(c.height), c.fraction, 1e-5f) << "height " << c.height;
}

TEST_F(LadderTest, InBorderIsStrictlyBetweenTheEnterLimits) {
    EXPECT_TRUE(ladder.InBorder(0.5f));
    EXPECT_FALSE(ladder.InBorder(0.1f));
    EXPECT_FALSE(ladder.InBorder(0.9f));
    EXPECT_FALSE(ladder.InBorder(ladder.GetVerticalPersent(3.8f)));
}

TEST_F(LadderTest, SteppingPointsComeFromTheNearerBorderTopOnTies) {
    // At 1.9 the bottom is 1.9 away and the top 2.1, so the bottom border answers; at 2.0 both are
    // 2.0 away and the top one does.
    EXPECT_NEAR(ladder.GetLadderEnteringPersent(At(0.f, 1.9f)), 0.1001f, 1e-6f);
    EXPECT_NEAR(ladder.GetLadderExitingPersent(At(0.f, 1.9f)), 0.f, 1e-6f);
    EXPECT_NEAR(ladder.GetLadderEnteringPersent(At(0.f, 2.f)), 0.8999f, 1e-6f);
    EXPECT_NEAR(ladder.GetYInterpolatedPosition(ladder.GetLadderEnteringPersent(At(0.f, 2.f))), 3.5996f, 1e-5f);
    EXPECT_NEAR(ladder.GetLadderExitingPersent(At(0.f, 3.f)), 1.f, 1e-6f);
}

TEST_F(LadderTest, InterpolationClampsTheFraction) {
    EXPECT_FLOAT_EQ(ladder.GetYInterpolatedPosition(1.2f), 4.f);
    EXPECT_FLOAT_EQ(ladder.GetYInterpolatedPosition(-0.5f), 0.f);
    EXPECT_FLOAT_EQ(ladder.GetYInterpolatedPosition(0.25f), 1.f);
}

TEST_F(LadderTest, AnUpwardPushEntersAtTheBottomAndADownwardOneAtTheTop) {
    EXPECT_TRUE(ladder.IsEnteringAxis(0.5f, At(0.f, 0.5f)));
    EXPECT_FALSE(ladder.IsEnteringAxis(0.5f, At(0.f, 3.5f)));
    EXPECT_TRUE(ladder.IsEnteringAxis(-0.5f, At(0.f, 3.5f)));
    EXPECT_FALSE(ladder.IsEnteringAxis(0.f, At(0.f, 0.5f)));
}

TEST_F(LadderTest, LeavesSidewaysOnlyBeyondTheLeaveDistance) {
    EXPECT_FALSE(ladder.DistanceHorizontalToPlayer(At(0.5f, 2.f)));
    EXPECT_FALSE(ladder.DistanceHorizontalToPlayer(At(-0.5f, 2.f)));
    EXPECT_TRUE(ladder.DistanceHorizontalToPlayer(At(0.501f, 2.f)));
}

TEST_F(LadderTest, BordersKeepTheOffsetsTheyWereInitialisedWith) {
    // Changed after Init has run, so a border that read the settings live would no longer answer
    // 0.1001.
    settings.EnteringDelta = 0.2f;
    EXPECT_NEAR(ladder.BottomBorder()->GetEnterPosition(), 0.1001f, 1e-6f);
    EXPECT_EQ(ladder.trigger->ladder.get(), &ladder);
}

TEST_F(LadderTest, TheTopColliderIsSwitchedOnEitherWay) {
    auto& cap = scene.CreateObject("TopCap", &root).AddComponent<engine::BoxCollider>();
    ladder.topCollider = &cap;
    // Starts disabled, so the last check can pass only if EnabledCollider itself switched the
    // collider on.
    cap.SetEnabled(false);
    ladder.EnabledCollider(false);
    EXPECT_TRUE(cap.enabled());
}

TEST_F(LadderTest, TheTriggerTellsCharactersTheyAreNearTheLadder) {
    TestCharacter& climber = scene.CreateObject("Climber").AddComponent<TestCharacter>();
    ladder.trigger->OnCharacterEnter(&climber);
    EXPECT_EQ(climber.Ladder.get(), &ladder);
    EXPECT_TRUE(climber.IsNearLadder());
    ladder.trigger->OnCharacterExit(&climber);
    EXPECT_EQ(climber.Ladder.get(), nullptr);
    EXPECT_EQ(climber.MoveState, CharacterLadderMoveState::OnFloor);
}

}  // namespace
