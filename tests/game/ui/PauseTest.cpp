#include "ShippedGameFixture.h"
#include "characters/Character.h"
#include "characters/HPController.h"

namespace {

using PauseTest = ShippedGameTest;

// The HUD's pause button and the settings button both stop the clock from the next frame until
// their screen closes; the level's own pause flag (the card panel's) is never touched.
TEST_F(PauseTest, PauseAndSettingsScreensHoldTheClockAndLeaveTheLevelPauseAlone) {
    const struct {
        const char* open;
        const char* screen;
        const char* close;
    } cases[] = {
        {"PauseButton", "PauseScreen", "ResumeButton"},
        {"SettingsButton", "SettingsScreen", "CloseButton"},
    };
    StartGame();
    Level& level = RunLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        Tap(c.open);
        EXPECT_TRUE(Find(c.screen).activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        const double before = engine::Time::time();
        Seconds(2.f);
        EXPECT_EQ(engine::Time::time(), before);
        EXPECT_FALSE(level.Pause());
        Tap(c.close);
        EXPECT_FALSE(Find(c.screen).activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        Seconds(1.f);
        EXPECT_GT(engine::Time::time(), before);
    }
}

using PauseEndToEndTest = ShippedGameTest;

// Walking into the first fight of level 1, then pausing: ten seconds of pause show no hit in the
// event log, nobody's health changes and nobody moves; after resuming, the fight goes on.
TEST_F(PauseEndToEndTest, TenSecondsOfPauseLandNoHit) {
    StartShippedGame();
    // Into the fight: walk right until hits land (each hit pulses the haptics).
    ASSERT_TRUE(WalkUntil({1.f, 0.f}, 60.f, [&] { return Count("haptic") >= 3; })) << "no fight within a minute";
    Walk({0.f, 0.f});
    Tap("PauseButton");
    ASSERT_TRUE(Find("PauseScreen").activeSelf());

    const Level* level = GameCore::Instance()->Level.get();
    ASSERT_NE(level, nullptr);
    struct Snapshot {
        float hp;
        glm::vec3 at;
    };
    std::vector<Snapshot> before;
    for (const auto& c : level->characters)
        before.push_back(
            {c && c->HPController ? c->HPController->HP : 0.f, c ? c->object().position() : glm::vec3(0.f)});
    const int hits = Count("haptic");
    Seconds(10.f);
    EXPECT_EQ(Count("haptic"), hits) << "a hit landed during the pause";
    for (size_t i = 0; i < before.size(); ++i) {
        const Character* c = level->characters[i].get();
        if (!c) continue;
        EXPECT_EQ(c->HPController ? c->HPController->HP : 0.f, before[i].hp) << c->object().Path();
        EXPECT_EQ(c->object().position(), before[i].at) << c->object().Path();
    }

    Tap("ResumeButton");
    for (int frame = 0; frame < 60 * 30 && Count("haptic") == hits; ++frame) Frames(1);
    EXPECT_GT(Count("haptic"), hits) << "the fight did not go on after resuming";
}

// Restart from the pause screen is the level cycle's restart: the same level is built again, its
// start counted as the next attempt, and play goes on at once.
TEST_F(PauseEndToEndTest, RestartFromThePauseIsARetry) {
    StartShippedGame();
    Frames(30);
    engine::SceneObject* first = core->levelRoot();
    ASSERT_EQ(data->Attempt(), 1);
    Tap("PauseButton");
    Tap("RestartButton");
    EXPECT_NE(core->levelRoot(), first);
    EXPECT_EQ(data->Level(), 1);
    EXPECT_EQ(data->Attempt(), 2);
    EXPECT_EQ(Count("level_call"), 2);  // two starts, no failure reported
    EXPECT_FALSE(Find("PauseScreen").activeSelf());
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "UIPauseScreen : Restart!"), 1);
    const double before = engine::Time::time();
    Frames(10);
    EXPECT_GT(engine::Time::time(), before);
}

}  // namespace
