/*
 * Checks the services that report to the outside: the event log, analytics and haptics, plus the
 * merging of haptic pulses. The fixture points storage at a temporary folder and opens an event
 * log there, then the tests call the static services and compare the files line by line. Exact
 * strings are compared, so field order and number format are part of what is fixed. The merger is
 * tested without the fixture, as it takes its times as arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../support/TempDir.h"
#include "../scene/SceneTestUtil.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/EventLog.h"
#include "engine/services/internal/HapticPulseMerger.h"
#include "engine/services/HapticsService.h"
#include "engine/storage/Storage.h"

namespace {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test, public SceneFixture {
protected:
    // Built before SetUp and destroyed after TearDown, so the folder outlasts the open event log.
    TempDir dir{"horde-services"};
    void SetUp() override {
        engine::Storage::SetRoot(dir);
        engine::Log::SetEcho(false);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // log.
        ASSERT_TRUE(engine::EventLog::Open(dir / "events.jsonl"));
    }
    void TearDown() override {
        engine::EventLog::Close();
        engine::Log::SetEcho(true);
    }
    // Returns the lines without their newlines; a file that cannot be opened gives an empty list,
    // which then fails the comparison.
    static std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(ServicesTest, EventLinesPutFrameAndKindFirstAndKeepFieldOrder) {
    // Two frames make the expected frame number 2, which tells a real frame count from a default
    // of zero.
    Frames(2);
    engine::EventLog::Write("screen", {{"name", "WinScreen"}, {"active", true}});
    engine::Log::Info("hello \"there\"");
    engine::EventLog::Close();
    // Logging after Close must add nothing to the file. TearDown closes a second time, so Close
    // has to accept being called when already closed.
    engine::Log::Info("after close");
    EXPECT_EQ(Lines(dir / "events.jsonl"),
              (std::vector<std::string>{R"({"frame":2,"kind":"screen","name":"WinScreen","active":true})",
                                        R"({"frame":2,"kind":"log","line":"hello \"there\""})"}));
}

TEST_F(ServicesTest, AnalyticsAppendsEveryCallToItsFileAndTheEventLog) {
    int ready = 0;
    engine::AnalyticsService::onInitialized().AddListener([&] { ++ready; });
    engine::AnalyticsService::Initialize();
    // The second call must not raise the event again, so ready stays at 1.
    engine::AnalyticsService::Initialize();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(engine::AnalyticsService::IsInitialized());
    engine::AnalyticsService::NewDesignEvent("level_started_2_attempt_2", 0.f);
    engine::AnalyticsService::LevelStarted(2);
    engine::AnalyticsService::NewDesignEvent("score", 1.5f);
    // Neither this call nor the next names a level: both lines report the 2 given to LevelStarted,
    // so a failure must not clear the remembered level.
    engine::AnalyticsService::LevelFailed();
    engine::AnalyticsService::LevelCompleted();
    const std::vector<std::string> expected{
        R"({"kind":"analytics","name":"level_started_2_attempt_2","value":0})",
        R"({"kind":"level_call","call":"started","level":2})", R"({"kind":"analytics","name":"score","value":1.5})",
        R"({"kind":"level_call","call":"failed","level":2})", R"({"kind":"level_call","call":"completed","level":2})"};
    EXPECT_EQ(Lines(dir / "analytics.jsonl"), expected);
    const auto events = Lines(dir / "events.jsonl");
    // Equal counts mean each call left one event and initialization left none. The event log adds
    // the frame, which the analytics file omits.
    ASSERT_EQ(events.size(), expected.size());
    EXPECT_EQ(events[1], R"({"frame":0,"kind":"level_call","call":"started","level":2})");
}

TEST_F(ServicesTest, HapticsAreRecordedWrittenToTheEventLogAndHandedToThePlatform) {
    std::vector<std::string> device;
    // The hook is static and captures device by reference, so it is reset below before device goes
    // out of scope. The plus sign would show a fallback flag of true; both calls pass false.
    engine::HapticsService::platformHook = [&](engine::HapticPattern p, bool fallback) {
        device.push_back(std::string(engine::HapticsService::PatternName(p)) + (fallback ? "+" : ""));
    };
    engine::HapticsService::Play(engine::HapticPattern::HeavyImpact, false);
    engine::HapticsService::Play(engine::HapticPattern::Success, false);
    engine::HapticsService::platformHook = nullptr;
    EXPECT_EQ(device, (std::vector<std::string>{"heavy", "success"}));
    EXPECT_EQ(engine::HapticsService::played().size(), 2u);
    // One event per pulse and no log line: a fight asks for a pulse on every hit.
    EXPECT_EQ(Lines(dir / "events.jsonl"),
              (std::vector<std::string>{R"({"frame":0,"kind":"haptic","pattern":"heavy"})",
                                        R"({"frame":0,"kind":"haptic","pattern":"success"})"}));
}

// The merger keeps state from one admitted pulse to the next, so the rows form one timeline and
// cannot be reordered or removed alone.
TEST(HapticPulseMergerTest, PulsesCloserThanTheWindowMergeUnlessStronger) {
    using P = engine::HapticPattern;
    struct Case {
        P pattern;
        double atMs;
        bool played;
    };
    // The window is 150 ms and its far end is outside it: 1149 is merged, 1150 plays. A merged
    // pulse does not restart the window, or the one at 1050 would have held back 1150. An admitted
    // pulse does: Failure at 1347 blocks Success at 1400 and frees Selection at 1497, exactly 150
    // ms later.
    const Case cases[] = {
        {P::LightImpact, 1000, true},                                // the first pulse always plays
        {P::LightImpact, 1050, false},                               // 50 ms later: merged
        {P::LightImpact, 1149, false},                               // still inside the window of the pulse at 1000
        {P::LightImpact, 1150, true},                                // 150 ms apart: a pulse of its own
        {P::MediumImpact, 1200, true},                               // stronger: replaces the running one
        {P::LightImpact, 1340, false},                               // the window runs from the medium pulse at 1200
        {P::MediumImpact, 1345, false},                              // as strong: merged
        {P::Success, 1346, true},                                    // a win always comes through
        {P::Failure, 1347, true},                                    // and a loss after it
        {P::Success, 1400, false},      {P::Selection, 1497, true},  // the window is over: even the lightest plays
    };
    engine::HapticPulseMerger merger;
    for (const Case& c : cases)
        EXPECT_EQ(merger.Admit(c.pattern, c.atMs), c.played)
            << engine::HapticsService::PatternName(c.pattern) << " at " << c.atMs << " ms";
}

}  // namespace
