/*
 * Checks that saved data survives interruptions, name clashes and bad contents. Writes go to a
 * temporary file beside the target, which takes the target's place only when complete, so a reader
 * sees the old text or the new one. The fixture gives each test its own folder as the storage
 * root. StoredSettings is tested on top of the same storage, with extra runtimes standing in for
 * later launches.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../support/RuntimeFixture.h"
#include "../../support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoredSettings.h"

namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test, public RuntimeFixture {
protected:
    TempDir dir{"horde-storage"};
    void SetUp() override {
        engine::Storage::SetRoot(dir);
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        // A failed assertion leaves a test early, possibly with the simulated crash still set;
        // clearing it here keeps it from cutting the writes of the next test.
        engine::Files::SetCrashAfterBytesForTesting(std::nullopt);
        engine::Log::SetEcho(true);
    }
};

TEST_F(StorageTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = dir / "a.json";
    // The first text is the longer one, so overwriting in place without truncating would leave a
    // tail behind "short".
    ASSERT_TRUE(engine::Files::WriteAllText(file, "a much longer first version"));
    ASSERT_TRUE(engine::Files::WriteAllText(file, "short"));
    EXPECT_EQ(engine::Files::ReadAllText(file), "short");
    // One directory entry means only a.json is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(StorageTest, NeitherALinkNorAnOldFileAtATemporaryNameStandsInTheWay) {
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "not ours";
    // This also creates the saves folder that the links below need.
    fs::create_directories(dir / "saves" / "folder.json.tmp");
    fs::create_symlink(outside, dir / "saves" / "linked.json.tmp");
    for (int n = 0; n < 2; ++n)  // names of this process's temporary files, taken
        for (const char* name : {"linked.json", "folder.json"})
            fs::create_symlink(
                outside,
                dir / "saves" / (std::string(name) + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
    // Both saves must get past the taken names and still succeed.
    for (const char* name : {"linked.json", "folder.json"}) {
        ASSERT_TRUE(engine::Files::WriteAllText(dir / "saves" / name, "saved")) << name;
        EXPECT_EQ(engine::Files::ReadAllText(dir / "saves" / name), "saved");
    }
    // Had a write followed one of the links, this text would have been replaced.
    EXPECT_EQ(engine::Files::ReadAllText(outside), "not ours");
    EXPECT_TRUE(fs::is_symlink(dir / "saves" / "linked.json.tmp"));
    EXPECT_TRUE(engine::Files::WriteNewFile(dir / "saves" / "new.txt", "first"));
    EXPECT_FALSE(engine::Files::WriteNewFile(dir / "saves" / "new.txt", "second"));
    // A link counts as an existing file, even though its own name was never written by the engine.
    EXPECT_FALSE(engine::Files::WriteNewFile(dir / "saves" / "linked.json.tmp", "through the link"));
    EXPECT_EQ(engine::Files::ReadAllText(dir / "saves" / "new.txt"), "first");
    EXPECT_EQ(engine::Files::ReadAllText(outside), "not ours");
}

TEST_F(StorageTest, TheFirstSaveRemovesTheTemporariesOfWritersThatAreGone) {
    // A child that has exited supplies a process id with no writer behind it. The waitpid below
    // matters: until it is reaped, an ended child still holds its id.
    const pid_t gone = ::fork();
    // The child leaves through _exit so that it runs none of the test program's exit handlers.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path file = dir / "swept.json";
    // The writer's id is part of the name, as in swept.json.tmp-4242-0, which is how a save can
    // tell abandoned files from those in use.
    auto temporary = [&](pid_t pid) { return fs::path(file.string() + ".tmp-" + std::to_string(pid) + "-0"); };
    std::ofstream(temporary(gone)) << "killed mid-write";
    // The parent process is certainly running, so its file must survive the sweep.
    std::ofstream(temporary(::getppid())) << "a live writer's";
    ASSERT_TRUE(engine::Files::WriteAllText(file, "saved"));
    EXPECT_FALSE(fs::exists(temporary(gone)));
    EXPECT_TRUE(fs::exists(temporary(::getppid())));
}

TEST_F(StorageTest, FailuresComeBackAsResultsNamingTheFile) {
    std::string error;
    EXPECT_FALSE(engine::Files::ReadAllText(dir / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    // WriteAllText does not create missing folders; the save fails and names its target.
    const engine::FileResult write = engine::Files::WriteAllText(dir / "no" / "folder.json", "x");
    EXPECT_FALSE(write);
    EXPECT_NE(write.error.find("folder.json"), std::string::npos);
    std::ofstream(dir / "blocker") << "file";
    // A plain file in the way is a failure, both as the folder itself and as a parent of it.
    EXPECT_FALSE(engine::Files::CreateDirectory(dir / "blocker"));
    EXPECT_FALSE(engine::Files::CreateDirectory(dir / "blocker" / "below"));
    EXPECT_TRUE(engine::Files::CreateDirectory(dir / "x" / "y"));
    // Repeating the call succeeds, since the folder being there already is the wanted result.
    EXPECT_TRUE(engine::Files::CreateDirectory(dir / "x" / "y"));
}

TEST_F(StorageTest, AWriteCutAtEveryByteKeepsTheOldFile) {
    const fs::path file = dir / "record.json";
    ASSERT_TRUE(engine::Files::WriteAllText(file, "old contents"));
    const std::string next = "the new contents, longer than the old";
    // The limit runs up to and including the full length, 37 bytes. In that last round every byte
    // is written, yet the old file must remain, because the crash comes before the replacement.
    for (size_t n = 0; n <= next.size(); ++n) {
        engine::Files::SetCrashAfterBytesForTesting(n);
        EXPECT_FALSE(engine::Files::WriteAllText(file, next));
        ASSERT_EQ(engine::Files::ReadAllText(file), "old contents") << n;
    }
    engine::Files::SetCrashAfterBytesForTesting(std::nullopt);
    ASSERT_TRUE(engine::Files::WriteAllText(file, next));
    EXPECT_EQ(engine::Files::ReadAllText(file), next);
}

TEST_F(StorageTest, AppendAndMoveAside) {
    const fs::path log = dir / "log.jsonl";
    // The file does not exist yet: the first append creates it, and each call adds the newline
    // itself.
    ASSERT_TRUE(engine::Files::AppendLine(log, "one"));
    ASSERT_TRUE(engine::Files::AppendLine(log, "two"));
    EXPECT_EQ(engine::Files::ReadAllText(log), "one\ntwo\n");
    std::ofstream(dir / "taken") << "keep me";
    // The target name is taken, so the move is refused and both files stay, which lets the second
    // move succeed.
    EXPECT_FALSE(engine::Files::MoveAside(log, dir / "taken"));
    EXPECT_EQ(engine::Files::ReadAllText(dir / "taken"), "keep me");
    EXPECT_TRUE(engine::Files::MoveAside(log, dir / "moved"));
    EXPECT_FALSE(engine::Files::Exists(log));
}

TEST_F(StorageTest, DefaultFolderFollowsTheEnvironment) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because changing the environment may invalidate the pointer from getenv.
    // Afterwards xdg only tells whether the variable was set, so an unset one stays unset.
    const std::string saved = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(engine::Storage::DefaultRoot(), fs::path("/somewhere/data/horde-rise"));
    ::unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(engine::Storage::DefaultRoot(), fs::path(home) / ".local/share/horde-rise");
    }
    if (xdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// Each runtime reads the file once, so a runtime made after a write reads what was written.
TEST_F(StorageTest, StoredSettingsPersistEachSetAndTolerateABadFile) {
    engine::StoredSettings::SetInt("count", 3);
    engine::StoredSettings::SetFloat("volume", 0.25f);
    engine::StoredSettings::SetString("name", "zed");
    // Nothing was saved explicitly, so these values are found only if each Set wrote the file
    // itself.
    RuntimeFixture second;
    EXPECT_EQ(engine::StoredSettings::GetInt("count"), 3);
    EXPECT_EQ(engine::StoredSettings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(engine::StoredSettings::GetString("name"), "zed");
    // A stored value of the wrong type yields the caller's default.
    EXPECT_EQ(engine::StoredSettings::GetInt("name", -1), -1);  // a text is no integer
    engine::StoredSettings::DeleteKey("count");
    RuntimeFixture third;
    EXPECT_FALSE(engine::StoredSettings::HasKey("count"));
    EXPECT_TRUE(engine::StoredSettings::HasKey("name"));

    std::ofstream(dir / "settings.json") << "{not json";
    RuntimeFixture fourth;
    // The capture begins after the runtime is made and still sees the complaint, so the file is
    // read on first use, here in HasKey.
    engine::LogCapture log;
    EXPECT_FALSE(engine::StoredSettings::HasKey("name"));
    EXPECT_TRUE(log.Contains("settings.json"));
    // Setting a value after a failed read must replace the broken file with a readable one.
    engine::StoredSettings::SetInt("fresh", 1);
    RuntimeFixture fifth;
    EXPECT_EQ(engine::StoredSettings::GetInt("fresh"), 1);
}

TEST_F(StorageTest, EveryWriteIsAnnouncedForThePlatformToFlush) {
    std::vector<fs::path> written;
    engine::Storage::onWritten = [&](const fs::path& p) { written.push_back(p); };
    engine::Files::WriteAllText(dir / "a", "1");
    engine::Files::AppendLine(dir / "b", "2");
    engine::StoredSettings::SetInt("k", 1);
    // The hook captures a local vector, so it is removed before that vector is gone.
    engine::Storage::onWritten = nullptr;
    // The paths are the final names, in call order and once per write; temporary names are not
    // announced.
    EXPECT_EQ(written, (std::vector<fs::path>{dir / "a", dir / "b", dir / "settings.json"}));
}

}  // namespace
