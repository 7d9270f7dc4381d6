/*
 * Checks a character's ladder states and moves, and also the fixed depth and the floor lookup.
 * LadderTriggerEnter leads from OnFloor to NearLadder, LadderEnter on to OnLadder, LadderExit or
 * DropFromLadder back to NearLadder, and LadderTriggerExit back to OnFloor. State and physics
 * flags switch within the call, but the position follows over about 0.1 s, so tests call
 * FinishMove before they read where the character ended up.
 */
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "world/LadderBodyOffset.h"

namespace {

// Two floors joined by a ladder at x = 2 from height 0 to 4; the player stands at `at`.
struct LadderScene : CharacterScene {
    Ladder& ladder;
    Player& player;
    // The ladder's initialiser creates the lower floor, and the ladder precedes the player in
    // declaration order. The trigger is entered last, after Start and one frame, so each test
    // begins in NearLadder.
    explicit LadderScene(glm::vec3 at) : ladder(AddLadder(AddFloor(0.f), 2.f, 0.f, 4.f)), player(AddPlayer(at)) {
        AddFloor(4.f);
        Start();
        Frames(1);
        player.LadderTriggerEnter(&ladder);
    }
    bool Climbing() { return player.AnimationController->animator()->GetBool("Climbing"); }
    // Long enough for any ladder move of the default 0.1 s.
    void FinishMove() { Frames(12); }
};

TEST(CharacterLadder, TriggerVolumeSetsAndClearsTheNearState) {
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
    EXPECT_EQ(s.player.Ladder.get(), &s.ladder);
    s.player.LadderTriggerExit();
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::OnFloor);
    EXPECT_EQ(s.player.Ladder.get(), nullptr);
}

TEST(CharacterLadder, EnteringSwitchesToTheClimbingBody) {
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    s.player.LadderEnter();
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::OnLadder);
    // No frame has run yet, so the move onto the ladder is still under way and the character
    // counts as busy until it ends.
    EXPECT_TRUE(s.player.IsOnAnim());
    EXPECT_FALSE(s.player.Collider->enabled());
    EXPECT_TRUE(s.player.RB->isKinematic());
    // Without gravity and with a kinematic body the climber hangs where the ladder code puts it;
    // LadderExit has to undo both.
    EXPECT_FALSE(s.player.RB->useGravity);
    EXPECT_TRUE(s.Climbing());
    // Turned to the wall at once.
    EXPECT_NEAR(glm::dot(s.player.meshHandler->object().forward(), glm::vec3(0.f, 0.f, 1.f)), 1.f, 1e-3f);
}

TEST(CharacterLadder, StepPointsUseTheNearestBordersFractions) {
    // Entering from below ends at 0.1001 * 4 = 0.4004 and from above at 3.5996, a hair inside the
    // limits of 0.4 and 3.6. On the limit itself the climber would count as outside the ladder as
    // soon as it got on.
    const struct { float startY, enterY, exitY; } cases[] = {{0.f, 0.1001f * 4.f, 0.f}, {4.f, 0.8999f * 4.f, 4.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startY);
        // Starts 0.3 beside the ladder to show that the move also centres the character on x = 2.
        LadderScene s(glm::vec3(1.7f, c.startY, 0.f));
        s.player.LadderEnter();
        s.FinishMove();
        EXPECT_NEAR(s.player.object().position().x, 2.f, 1e-5f);
        EXPECT_NEAR(s.player.object().position().y, c.enterY, 1e-5f);
        EXPECT_TRUE(s.player.IsCharacterFree());
        EXPECT_TRUE(s.player.InLadderBorder());
        s.player.LadderExit();
        // State and physics are back at once; the height is right after the move has finished.
        EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
        EXPECT_TRUE(s.player.Collider->enabled());
        EXPECT_FALSE(s.player.RB->isKinematic());
        EXPECT_TRUE(s.player.RB->useGravity);
        EXPECT_FALSE(s.Climbing());
        s.FinishMove();
        EXPECT_NEAR(s.player.object().position().y, c.exitY, 1e-5f);
    }
}

TEST(CharacterLadder, EachFrameClosesOnlyTheElapsedSecondsOfTheGap) {
    LadderScene s(glm::vec3(1.f, 0.f, 0.f));
    s.player.LadderEnter();
    // LadderEnter alone leaves the character in place; the gap starts to close with the next
    // frame.
    EXPECT_FLOAT_EQ(s.player.object().position().x, 1.f);  // the first pass does not move
    s.Frames(1);
    // One frame has elapsed: 1/60 of the 1 unit gap, not 1/6 of it.
    EXPECT_NEAR(s.player.object().position().x, 1.f + 1.f / 60.f, 1e-5f);
    s.FinishMove();
    // The per-frame steps do not add up to the full gap, so without this snap the character would
    // stop short of the ladder.
    EXPECT_FLOAT_EQ(s.player.object().position().x, 2.f);  // the final snap
}

TEST(CharacterLadder, HeightsBetweenTheEnterLimitsCountAsOnTheLadder) {
    const struct {
        float y;
        bool inside;
    } cases[] = {{2.f, true}, {0.4f, false}, {0.41f, true}, {3.59f, true}, {3.6f, false}, {5.f, false}};
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    for (const auto& c : cases) {
        s.player.object().SetPosition(glm::vec3(2.f, c.y, 0.f));
        EXPECT_EQ(s.player.InLadderBorder(), c.inside) << c.y;
    }
}

TEST(CharacterLadder, DroppingLetsGoWhereTheCharacterIs) {
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    s.player.LadderEnter();
    s.FinishMove();
    s.player.object().SetPosition(glm::vec3(2.3f, 2.f, 0.f));
    s.player.DropFromLadder();
    EXPECT_EQ(s.player.MoveState, CharacterLadderMoveState::NearLadder);
    EXPECT_TRUE(s.player.IsCharacterFree());
    EXPECT_TRUE(s.player.RB->useGravity);
    // Any move still running would pull x back from 2.3 to 2 during these frames.
    s.Frames(3);
    EXPECT_FLOAT_EQ(s.player.object().position().x, 2.3f);
}

TEST(CharacterLadder, DeathDuringTheMoveStaysDeadWithTheRagdollLive) {
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    s.player.LadderEnter();
    // Killed before any frame has run, so the entering move is still unfinished. Its end must
    // neither bring the character back to life nor freeze the ragdoll.
    s.player.HP(0.f);
    ASSERT_TRUE(s.player.IsDead());
    s.FinishMove();
    EXPECT_TRUE(s.player.IsDead());
    EXPECT_FALSE(s.player.RagdollController->colliders.front()->RB->isKinematic());
}

TEST(CharacterLadder, AClimbersBodyIsDrawnInFrontOfTheSlabAboveUntilItLeavesOrDies) {
    LadderScene s(glm::vec3(2.f, 0.f, 0.f));
    s.ladder.climbOffset = {0.f, 0.f, -2.6f};
    engine::SceneObject& body = s.player.meshHandler->object();
    // The component shifts the mesh object's local position, so the character's root, which the
    // ladder logic reads, keeps its depth.
    body.AddComponent<LadderBodyOffset>().character.Reset(&s.player);
    s.Frames(1);
    EXPECT_EQ(body.localPosition(), glm::vec3(0.f));
    s.player.LadderEnter();
    s.FinishMove();
    EXPECT_EQ(body.localPosition(), glm::vec3(0.f, 0.f, -2.6f));
    EXPECT_FLOAT_EQ(s.player.object().position().z, 0.f) << "only the drawing moves";
    s.player.LadderExit();
    s.FinishMove();
    EXPECT_EQ(body.localPosition(), glm::vec3(0.f));

    // Climbs a second time, so that death rather than LadderExit has to take the offset away.
    s.player.LadderEnter();
    s.FinishMove();
    s.player.HP(0.f);
    s.Frames(1);
    EXPECT_EQ(body.localPosition(), glm::vec3(0.f)) << "the body falls where its owner stood";
}

TEST(CharacterDepth, APushOffTheDepthIsUndoneNextFrame) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer(glm::vec3(0.f, 0.f, 0.5f));
    s.Start();
    player.object().SetPosition(glm::vec3(1.f, 2.f, 3.f));
    s.Frames(1);
    // The depth is the 0.5 the player was created with. The pushed x and y are kept.
    EXPECT_EQ(player.object().position(), glm::vec3(1.f, 2.f, 0.5f));
}

TEST(CharacterFloor, ReadBeforeTheFirstFrameIsComputedOnDemand) {
    CharacterScene s;
    s.AddFloor(0.f);
    Floor& upper = s.AddFloor(5.f);
    Player& player = s.AddPlayer(glm::vec3(0.f, 4.f, 0.f));
    s.Start();
    player.floor.Reset();  // as before the first frame's update
    // At height 4 the answer is the floor at 5 and not the one at 0, so the lookup does not simply
    // take the floor beneath. The result is also stored again for later reads.
    EXPECT_EQ(player.Floor(), &upper);
    EXPECT_EQ(player.floor.get(), &upper);
}

}  // namespace
