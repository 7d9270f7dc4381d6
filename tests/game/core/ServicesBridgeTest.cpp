/*
 * Checks the thin static layers between the game and the engine's haptics, analytics, stored
 * settings and clock. The services keep static state, so the analytics tests call Reset() first to
 * get back to the time before the SDK is ready. What follows depends on the order of Init, which
 * subscribes, and Initialize, which makes the SDK ready.
 */
#include "CoreFixture.h"
#include "core/HapticManager.h"
#include "core/SettingsUtils.h"
#include "core/ZelkoGen.h"

namespace {

using ServicesBridgeTest = CoreFixture;
using P = engine::HapticPattern;

// The order of the calls is the order of the pattern list expected below; change both together.
void PlayAllSix() {
    HapticManager::HapticSuperLight();
    HapticManager::HapticLight();
    HapticManager::HapticMedium();
    HapticManager::HapticHeavy();
    HapticManager::HapticLevelPassed();
    HapticManager::HapticGameOver();
}

TEST_F(ServicesBridgeTest, VibrationGatesEveryHapticPulse) {
    SetLevelCount(1);
    Start();
    data->SetVibration(false);
    PlayAllSix();
    EXPECT_TRUE(engine::HapticsService::played().empty());
    data->SetVibration(true);
    PlayAllSix();
    EXPECT_EQ(engine::HapticsService::played(),
              (std::vector<P>{P::Selection, P::LightImpact, P::MediumImpact, P::HeavyImpact, P::Success, P::Failure}));
}

TEST_F(ServicesBridgeTest, BeforeTheSdkIsReadyDesignEventsAreDroppedButLevelCallsAreMade) {
    engine::AnalyticsService::Reset();
    // LevelCompleted takes no level, so the 3 in its line must be remembered from this call.
    ZelkoGen::LevelStarted(3, 1);
    ZelkoGen::LevelCompleted();
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{R"({"kind":"level_call","call":"started","level":3})",
                                                          R"({"kind":"level_call","call":"completed","level":3})"}));
}

TEST_F(ServicesBridgeTest, ReadinessHandlerLogsOnlyWhenSubscribedBeforeTheSdkWasReady) {
    ZelkoGen::Init();  // already initialised by the fixture: nothing subscribed
    engine::AnalyticsService::Reset();
    engine::AnalyticsService::Initialize();
    EXPECT_FALSE(log.Contains("ZelkoGen : OnSorvaInitialized"));

    engine::AnalyticsService::Reset();
    ZelkoGen::Init();
    // With two subscriptions the handler would log twice, and the count below would be 2.
    ZelkoGen::Init();  // a second enabling does not subscribe twice
    engine::AnalyticsService::Initialize();
    int lines = 0;
    for (const auto& line : log.lines()) lines += line == "ZelkoGen : OnSorvaInitialized";
    EXPECT_EQ(lines, 1);
}

TEST_F(ServicesBridgeTest, DisablingTheBridgeEndsTheSubscription) {
    engine::AnalyticsService::Reset();
    scene.BeginBuild();
    engine::SceneObject& o = scene.CreateObject("Bridge");
    o.AddComponent<ZelkoGen>();
    scene.EndBuild(o);
    ZelkoGen::Init();
    // Subscribing was done through a static call, yet switching off the object that carries the
    // component must undo it.
    o.SetActive(false);
    engine::AnalyticsService::Initialize();
    EXPECT_FALSE(log.Contains("ZelkoGen : OnSorvaInitialized"));
}

TEST_F(ServicesBridgeTest, StoredSettingsWrappersAndHidingTheGame) {
    ZelkoGen::SavePrefData("coins", 12);
    SettingsUtils::SaveToPref("name", "ann");
    {
        RuntimeFixture readsTheFile;  // what was flushed reads back in a runtime made afterwards
        EXPECT_EQ(ZelkoGen::GetPrefIntData("coins"), 12);
        EXPECT_EQ(ZelkoGen::GetPrefStringData("name"), "ann");
        EXPECT_EQ(ZelkoGen::GetPrefIntData("absent"), 0);
        EXPECT_EQ(ZelkoGen::GetPrefStringData("absent"), "");
    }
    // The argument means shown rather than hidden: false freezes the game's time, true lets it run
    // again.
    ZelkoGen::OnHideGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    ZelkoGen::OnHideGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
