/*
 * Sends characters through a pipe between two floors and follows the ride frame by frame:
 * shrinking into the entry, the flow along the tube, then stepping out at the other end. A ride
 * starts with a direct call to a trigger's OnCharacterEnter, and Run then advances the scene and
 * records the tube's "_Panner" value. The run lengths are chosen to stop inside particular phases,
 * so a change to a phase's duration also moves the checks. A separate test covers the wind near a
 * pipe, which needs no level.
 */
#include <gtest/gtest.h>

#include "../audio/SoundProbe.h"
#include "WorldTestUtil.h"
#include "characters/Player.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/world/Pipe.h"
#include "game/world/PipeAnimation.h"
#include "game/world/PipeTrigger.h"
#include "game/world/PipeWindTrigger.h"
#include "game/world/PlayerPipeList.h"
#include "horde/ZombieHandler.h"

namespace {

// Length of the flow phase in seconds. The fixture gives it to the animation and the tests build
// their run lengths from it.
constexpr float kFlow = 0.6f;

// A running level with a pipe from (0, 0) to (0, 4); each end's exit point is 1.5 to its left.
struct PipeTest : ::testing::Test, SceneFixture {
    engine::LogCapture log;
    LevelBuilder build{scene};
    Pipe* pipe = nullptr;
    engine::MeshRenderer* tube = nullptr;
    std::vector<float> panner;  // "_Panner" after every frame

    PipeTest() : SceneFixture(engine::Modules::Tweens) {
        build.AddFloor(0.f);
        build.AddFloor(4.f);
        engine::SceneObject& root = scene.CreateObject("Pipe", &build.root);
        pipe = &root.AddComponent<Pipe>();
        engine::SceneObject& body = scene.CreateObject("Body", &root);
        auto& animation = body.AddComponent<PipeAnimation>();
        tube = &scene.CreateObject("Tube", &body).AddComponent<engine::MeshRenderer>();
        animation.meshRenderer = tube;
        animation.bottomBorder = 0.f;
        animation.topBorder = 1.f;
        animation.time = kFlow;
        pipe->PipeAnimation = &animation;
        // The type is the way the flow runs for a ride that enters at this end, so the lower
        // trigger gets Up and the upper one Down.
        pipe->downTrigger = &End(root, "Down", 0.f, Pipe::PipeAnimationType::Up);
        pipe->upTrigger = &End(root, "Up", 4.f, Pipe::PipeAnimationType::Down);
        build.root.AddComponent<ZombieHandler>();
        // Comes last, when the floors, the pipe with its triggers and the horde are all in place
        // under the root.
        build.level.Initialize();
    }
    PipeTrigger& End(engine::SceneObject& root, const char* name, float y, Pipe::PipeAnimationType type) {
        engine::SceneObject& end = scene.CreateObject(name, &root);
        end.SetPosition({0.f, y, 0.f});
        auto& trigger = end.AddComponent<PipeTrigger>();
        trigger.pipeAnimationType = type;
        engine::SceneObject& exit = scene.CreateObject("Exit", &end);
        // Relative to the end, so a rider leaves at x = -1.5 and at the height of that end.
        exit.SetLocalPosition({-1.5f, 0.f, 0.f});
        trigger.ExitPosition = &exit;
        return trigger;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.1 s is 6 frames even if the product falls
        // just short. Entry n of panner belongs to frame n + 1 counted from the first Run.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            Frames(1);
            panner.push_back(tube->material().GetFloat("_Panner"));
        }
    }
};

TEST_F(PipeTest, AZombieSizedRideShrinksFlowsUpAndStepsOutAtTheUpperExit) {
    TestCharacter& rider = build.AddCharacter({0.6f, 0.f, 0.f});
    pipe->downTrigger->OnCharacterEnter(&rider);
    EXPECT_TRUE(rider.IsOnAnim());
    EXPECT_EQ(rider.object().localScale(), glm::vec3(1.f));  // full size until the shrink begins
    // This ride shrinks for about 0.2 s and flows for 0.6 s. The runs stop at 0.1 s (half shrunk),
    // 0.2 s (hidden), 0.7 s (late in the flow), 0.8 s (shown again, still stepping out) and 0.95 s
    // (free).
    Run(0.1f);
    EXPECT_GT(rider.object().localScale().x, 0.1f);
    EXPECT_LT(rider.object().localScale().x, 0.6f);
    Run(0.1f);
    EXPECT_EQ(rider.hiddenCount, 1);
    EXPECT_NEAR(rider.object().localScale().x, 0.f, 1e-4f);
    EXPECT_NEAR(rider.object().position().x, 0.f, 1e-4f);
    Run(kFlow - 0.1f);
    EXPECT_GT(panner.back(), 0.5f);
    Run(0.1f);
    EXPECT_TRUE(rider.bodyShown);
    EXPECT_TRUE(rider.IsOnAnim());
    Run(0.15f);
    EXPECT_TRUE(rider.IsCharacterFree());
    EXPECT_NEAR(rider.object().position().x, -1.5f, 1e-3f);
    EXPECT_NEAR(rider.object().position().y, 4.f, 1e-3f);
    EXPECT_NEAR(rider.object().position().z, 0.f, 1e-5f);
    EXPECT_NEAR(rider.object().localScale().y, 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(panner.back(), 0.f);
    // The flow rose from the bottom border towards the top one.
    const float early = panner[15], late = panner[40];
    EXPECT_LT(early, late);
}

TEST_F(PipeTest, RidersInAnAnimationOrAfterTheLevelEndedAreIgnored) {
    TestCharacter& rider = build.AddCharacter({0.6f, 0.f, 0.f});
    pipe->downTrigger->OnCharacterEnter(&rider);
    Run(0.5f);
    // Were this call accepted, a second ride would carry the rider back down, and its height at
    // the end would not be 4.
    pipe->upTrigger->OnCharacterEnter(&rider);  // arriving at its own ride's exit end
    Run(1.f);
    EXPECT_NEAR(rider.object().position().y, 4.f, 1e-3f);

    build.level.SetLose();
    TestCharacter& late = build.AddCharacter({0.6f, 0.f, 0.f});
    pipe->downTrigger->OnCharacterEnter(&late);
    Run(1.f);
    EXPECT_TRUE(late.IsCharacterFree());
    EXPECT_NEAR(late.object().position().x, 0.6f, 1e-5f);
}

TEST_F(PipeTest, APlayerRideIsSlowerAndLeadsTheHordeThroughTheEntry) {
    engine::SceneObject& o = scene.CreateObject("Player", &build.root);
    o.SetPosition({0.f, 4.f, 0.f});
    Player& player = o.AddComponent<Player>();
    player.SetEnabled(false);  // a bare body: only the ride moves it
    pipe->upTrigger->OnCharacterEnter(&player);
    EXPECT_TRUE(player.IsOnPipe());
    ZombieHandler* horde = ZombieHandler::Instance();
    ASSERT_EQ(horde->PlayerPipeList->pipes.size(), 1u);
    // The horde is given the trigger the player went in by, not the one at the exit.
    EXPECT_EQ(horde->PlayerPipeList->pipes[0].get(), pipe->upTrigger.get());
    Run(0.4f);
    EXPECT_GT(o.localScale().x, 0.1f);  // 0.5 s to shrink
    // Ends at 1.4 s. Shrinking takes 0.5 s and the flow 0.6 s, so stepping out begins at 1.1 s and
    // is still going on. The samples compared at the end, frames 36 and 61, lie within the flow at
    // about 0.6 s and 1.02 s.
    Run(0.1f + kFlow + 0.3f);           // into the exit phase
    EXPECT_TRUE(player.IsOnPipe());
    EXPECT_TRUE(player.IsOnAnim());
    Run(0.3f);
    EXPECT_FALSE(player.IsOnPipe());
    EXPECT_TRUE(player.IsCharacterFree());
    EXPECT_NEAR(o.position().x, -1.5f, 1e-3f);
    EXPECT_NEAR(o.position().y, 0.f, 1e-3f);
    // A downward ride runs the flow from the top border to the bottom one.
    EXPECT_GT(panner[35], panner[60]);
}

TEST_F(PipeTest, ThePlayerGoingInSoundsTheHordeFollowingDoesNot) {
    SoundProbe sounds;
    TestCharacter& zombieSized = build.AddCharacter({0.6f, 0.f, 0.f});
    pipe->downTrigger->OnCharacterEnter(&zombieSized);
    // No frame is run in this test, so a sound has to start within OnCharacterEnter itself to be
    // counted.
    EXPECT_EQ(sounds.Sounding(SFXType::PipeEnter), 0u);
    engine::SceneObject& o = scene.CreateObject("Player", &build.root);
    o.SetPosition({0.f, 4.f, 0.f});
    Player& player = o.AddComponent<Player>();
    player.SetEnabled(false);
    pipe->upTrigger->OnCharacterEnter(&player);
    EXPECT_EQ(sounds.Sounding(SFXType::PipeEnter), 1u);
}

TEST(PipeWind, TheWindFollowsThePlayersDistanceToItsReferencePoint) {
    SceneFixture f;
    engine::SceneObject& reference = f.scene.CreateObject("MaxRange");
    reference.SetPosition({4.f, 0.f, 0.f});
    engine::SceneObject& wind = f.scene.CreateObject("Wind");
    engine::SceneObject& volume = f.scene.CreateObject("Volume");
    // Kept inactive until the fields are filled in, because range is worked out from the reference
    // point once the volume becomes active: from 0 to x = 4 gives 4.
    volume.SetActive(false);
    auto& trigger = volume.AddComponent<PipeWindTrigger>();
    trigger.maxRage = &reference;
    trigger.wind = &wind;
    trigger.startRange = glm::vec3(2.f);
    trigger.endRange = glm::vec3(0.f);
    volume.SetActive(true);
    EXPECT_FLOAT_EQ(trigger.range, 4.f);
    engine::SceneObject& o = f.scene.CreateObject("Player");
    Player& player = o.AddComponent<Player>();
    player.SetEnabled(false);
    trigger.OnPlayerEnter(&player);
    struct Case {
        float x;
        bool on;
        float scale;
    };
    // The scale goes from startRange at the reference point to endRange at distance 4. At x = 3
    // the distance is 1, so it is 2 - 2 * 1 / 4 = 1.5. At x = 0 the distance is exactly 4 and the
    // wind is still on with scale 0; at -0.1 it is 4.1 and the wind is off.
    for (const Case& c : {Case{3.f, true, 1.5f}, Case{4.f, true, 2.f}, Case{0.f, true, 0.f}, Case{-0.1f, false, 0.f}}) {
        o.SetPosition({c.x, 0.f, 0.f});
        trigger.Refresh();
        EXPECT_EQ(wind.activeSelf(), c.on) << "x " << c.x;
        if (c.on) {
            EXPECT_NEAR(wind.localScale().x, c.scale, 1e-5f) << "x " << c.x;
        }
    }
    trigger.OnPlayerExit(&player);
    // The spot where the wind was strongest, so it stays off here only because the player has left
    // the volume.
    o.SetPosition({4.f, 0.f, 0.f});
    trigger.Refresh();
    EXPECT_FALSE(wind.activeSelf());
}

}  // namespace
