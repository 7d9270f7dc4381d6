/*
 * Runs the built program as a child process and judges it by its exit code and the files it leaves
 * behind. Nothing is shared with the test but the command line and a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../../support/TempDir.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be read becomes a visible marker, so a failed comparison prints it instead of
// throwing.
std::string Read(const fs::path& p) { return engine::Files::ReadAllText(p).value_or("<missing>"); }

// The whole program on an empty storage folder: five headless frames leave the default record
// with one level start counted, and the level-started event in both logs.
TEST(HeadlessRun, FiveFramesOnAnEmptyFolderRecordTheFirstLevelStart) {
    // With exceptions off, bad JSON yields a discarded value. The "<missing>" marker is no JSON
    // either, so an absent file also ends in the skip below.
    const auto levels = nlohmann::json::parse(Read(fs::path(HORDE_ASSETS_DIR) / "config/levels.json"), nullptr, false);
    if (!levels.is_object() || levels.value("Levels", nlohmann::json::array()).empty())
        GTEST_SKIP() << "no level is listed in assets/config/levels.json yet";
    const TempDir dir{"horde-headless"};
    fs::create_directories(dir / "store");
    const std::string command = std::string(HORDE_BINARY) + " --headless --frames 5 --data-dir " +
                                (dir / "store").string() + " --events " + (dir / "events.jsonl").string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    // The program's output was redirected to out.txt, which is printed if it fails.
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir / "out.txt");
    EXPECT_EQ(Read(dir / "store/data/USER_DATA.json"),
              R"({"dataVersion":0,"level":1,"questionIndex":0,"questionIndexObstacle":0,"zone":1,"bestScore":0,)"
              R"("attempt":1,"money":0,"sound":true,"music":true,"soundVolume":1.0,"musicVolume":1.0,)"
              R"("vibration":true,"gradesLevel":[1,1,1]})");
    // The event says attempt 0 while the record above holds 1: the name carries the count from
    // before this start.
    const std::string started = R"("kind":"analytics","name":"level_started_1_attempt_0","value":0})";
    EXPECT_NE(Read(dir / "store/analytics.jsonl").find(started), std::string::npos);
    EXPECT_NE(Read(dir / "events.jsonl").find(started), std::string::npos);
    EXPECT_NE(Read(dir / "events.jsonl").find(R"("kind":"level_call","call":"started","level":1})"), std::string::npos);
}

}  // namespace
