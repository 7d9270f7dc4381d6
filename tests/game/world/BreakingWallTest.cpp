/*
 * Covers a wall that zombies break by being spent on it. The first zombie knocks loose a random
 * half of the pieces; the one that reaches Count takes the rest, switches off the blocking
 * collider and lets the frame shrink away. The trigger passes living zombies on to the wall, and
 * the wall can tell whether the horde is big enough for what remains. Pieces and zombies are added
 * before Start, since initialising the level is what makes the wall and the handler ready.
 */
#include <gtest/gtest.h>

#include <set>

#include "WorldTestUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/animation/DOScaleAnim.h"
#include "game/world/BreakingWall.h"
#include "game/world/BreakingWallParts.h"
#include "game/world/BreakingWallTrigger.h"
#include "horde/Zombie.h"
#include "horde/ZombieHandler.h"

namespace {

// A running level whose floor holds a wall of pieces in a row, flying away from a centre behind it.
struct BreakingWallTest : ::testing::Test, SceneFixture {
    engine::LogCapture log;
    // The members are built in the order of declaration, and each needs earlier ones: the floor
    // comes from the builder, the wall's object hangs under the floor, and the components sit on
    // that object. Reordering them would use references that are not bound yet.
    LevelBuilder build{scene};
    Floor& floor = build.AddFloor(0.f);
    engine::SceneObject& root = scene.CreateObject("Wall", &floor.object());
    BreakingWall& wall = root.AddComponent<BreakingWall>();
    engine::BoxCollider& blocker = root.AddComponent<engine::BoxCollider>();
    engine::SceneObject& frame = scene.CreateObject("Frame", &root);
    engine::Text* label = nullptr;
    std::vector<BreakingWallParts*> pieces;

    BreakingWallTest() : SceneFixture(engine::Modules::Tweens) {
        engine::SceneObject& center = scene.CreateObject("Center", &root);
        // Two units along z from the row of pieces, so the push has a part along negative z.
        center.SetLocalPosition({0.f, 0.f, 2.f});
        wall.center = &center;
        auto& shrink = frame.AddComponent<DOScaleAnim>();
        shrink.startScale = glm::vec3(1.f);
        shrink.endScale = glm::vec3(0.f);
        shrink.time = 0.4f;
        wall.DOScaleAnim = &shrink;
        label = &scene.CreateObject("Label", &root).AddComponent<engine::Text>();
        wall.text = label;
        // The fixture does not hand the trigger or the pieces to the wall; the tests rely on the
        // wall knowing them after Start.
        scene.CreateObject("Trigger", &root).AddComponent<BreakingWallTrigger>();
    }
    void AddPieces(int n) {
        for (int i = 0; i < n; ++i) {
            engine::SceneObject& o = scene.CreateObject("Piece", &root);
            o.SetLocalPosition({float(i), 1.f, 0.f});
            o.AddComponent<engine::Rigidbody>();
            pieces.push_back(&o.AddComponent<BreakingWallParts>());
        }
    }
    Zombie& AddZombie() { return scene.CreateObject("Zombie", &build.root).AddComponent<Zombie>(); }
    void Start() {
        build.root.AddComponent<ZombieHandler>();
        build.level.Initialize();
    }
    int Knocked() const {
        int n = 0;
        // Geted is a flag, so adding it counts the pieces already knocked loose.
        for (auto* p : pieces) n += p->Geted;
        return n;
    }
};

TEST_F(BreakingWallTest, HalfThenTheRestAndNoMoreOnceCountIsReached) {
    AddPieces(5);
    Start();
    EXPECT_EQ(wall.FloorNumber, 1.f);
    EXPECT_EQ(label->text, "0/2");
    // Until they are hit the pieces are kinematic, so gravity does not pull the wall apart.
    for (auto* p : pieces) EXPECT_TRUE(p->RB->isKinematic());
    EXPECT_TRUE(wall.AddZombie());
    // Half of five is rounded up to three; the second zombie takes the remaining two.
    EXPECT_EQ(Knocked(), 3);
    EXPECT_EQ(label->text, "1/2");
    EXPECT_TRUE(blocker.enabled());
    EXPECT_TRUE(wall.AddZombie());
    EXPECT_EQ(Knocked(), 5);
    EXPECT_EQ(label->text, "2/2");
    EXPECT_FALSE(blocker.enabled());
    // The false return tells the caller that this zombie was not taken, as the count of 2 is
    // already full.
    EXPECT_FALSE(wall.AddZombie());
    // The shrink lasts 0.4 seconds: after 12 frames the frame is smaller but still shown, and
    // after 32 it is done and the object is switched off.
    Frames(12);
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_LT(frame.localScale().x, 0.9f);
    Frames(20);
    EXPECT_FALSE(frame.activeSelf());
}

TEST_F(BreakingWallTest, PiecesFlyAwayFromTheCentreAndVanishTwoSecondsLater) {
    // With a single piece the half is rounded up to one, so the first zombie is enough to knock it
    // loose.
    AddPieces(1);
    Start();
    EXPECT_TRUE(wall.AddZombie());
    BreakingWallParts& piece = *pieces[0];
    EXPECT_TRUE(piece.Geted);
    EXPECT_FALSE(piece.RB->isKinematic());
    EXPECT_TRUE(piece.RB->useGravity);
    // The direction from the centre to the piece, at unit length, times the force. The offset is
    // (0, 1, -2), so x stays 0 and z is -2 / sqrt(5) of the force.
    const glm::vec3 away = glm::normalize(piece.object().position() - wall.center->position()) * wall.force;
    EXPECT_NEAR(piece.RB->velocity.x, away.x, 1e-3f);
    EXPECT_NEAR(piece.RB->velocity.z, away.z, 1e-3f);
    // The two checks close in on the two seconds from both sides: still shown after 114 frames,
    // gone after 122.
    Frames(114);
    EXPECT_TRUE(piece.object().activeSelf());
    Frames(8);
    EXPECT_FALSE(piece.object().activeSelf());
}

TEST_F(BreakingWallTest, HalfIsDrawnAtRandomWithoutRepeats) {
    AddPieces(6);
    Start();
    std::vector<BreakingWallParts*> all(pieces.begin(), pieces.end());
    std::set<BreakingWallParts*> everDrawn;
    // With three of six drawn fairly, a given piece is missed in all 50 rounds with a chance of
    // 2^-50, so the later check on everDrawn does not fail by bad luck.
    for (int round = 0; round < 50; ++round) {
        const auto drawn = wall.GetRandomObjects(all);
        ASSERT_EQ(drawn.size(), 3u);
        // A set drops duplicates, so a size of three proves the draw did not repeat a piece.
        EXPECT_EQ(std::set<BreakingWallParts*>(drawn.begin(), drawn.end()).size(), 3u);
        everDrawn.insert(drawn.begin(), drawn.end());
    }
    EXPECT_EQ(everDrawn.size(), 6u);
    EXPECT_EQ(wall.GetRandomObjects({all[0]}).size(), 1u);
}

TEST_F(BreakingWallTest, TheHordeIsEnoughWhenItCanTakeTheRemainingCount) {
    wall.Count = 3;
    AddPieces(2);
    Zombie& first = AddZombie();
    AddZombie();
    Start();
    // One of three is now taken, so two are still needed. Two living zombies are just enough; with
    // one dead the wall reports too few.
    wall.AddZombie();
    EXPECT_TRUE(wall.IsHaveZombies());
    first.CharacterMovingState = CharacterMovingState::Dead;
    // The state was changed by hand, so the handler is told to count again before the wall asks.
    ZombieHandler::Instance()->UpdateZombieCount();
    EXPECT_FALSE(wall.IsHaveZombies());
}

TEST_F(BreakingWallTest, TheTriggerTakesLivingZombiesOnly) {
    AddPieces(2);
    Zombie& dead = AddZombie();
    dead.CharacterMovingState = CharacterMovingState::Dead;
    Zombie& running = AddZombie();
    Start();
    BreakingWallTrigger& trigger = *wall.trigger;
    // A character that is no zombie and a dead zombie are both ignored, so the count stays at 0.
    // The living one is counted and dies in the process.
    trigger.OnCharacterEnter(&build.AddCharacter({0.f, 0.f, 0.f}));
    trigger.OnCharacterEnter(&dead);
    EXPECT_EQ(wall.currentCount, 0);
    trigger.OnCharacterEnter(&running);
    EXPECT_EQ(wall.currentCount, 1);
    EXPECT_TRUE(running.IsDead());
}

}  // namespace
