/*
 * Pins down the text form of the player's saved record and what becomes of it when the file on
 * disk is damaged, unreadable or cannot be written. Most tests plant a file or an obstacle first,
 * let Start() bring up the game's data component, then compare the file, the record in memory and
 * the log. Others call UserData::FromJson or SettingsUtils::Load directly to look at parsing
 * alone. The order matters: whatever start-up should meet has to be in place before Start().
 */
#include <cstring>
#include <limits>

#include "CoreFixture.h"
#include "core/SettingsUtils.h"
#include "core/UserData.h"

namespace {

using GameDataTest = CoreFixture;

// The same literal is held against the written file and against a fresh UserData, so a changed
// default, key name or key order fails here even while loading and saving still agree with each
// other.
TEST_F(GameDataTest, FirstStartWritesTheDefaultDocumentExactly) {
    SetLevelCount(1);
    Start();
    EXPECT_EQ(SaveText(), kDefaultRecord);
    EXPECT_EQ(data->userData, UserData{});
    EXPECT_EQ(UserData{}.ToJson(), kDefaultRecord);
}

TEST_F(GameDataTest, LoadRewritesTheFileElevenTimesAndDropsTheQuestionIndexes) {
    WriteSave(R"({"dataVersion":7,"level":4,"questionIndex":5,"questionIndexObstacle":2,"zone":3,"bestScore":9,)"
              R"("attempt":12,"money":250,"sound":false,"music":true,"soundVolume":0.25,"musicVolume":0.5,)"
              R"("vibration":false,"gradesLevel":[3,1,2]})");
    // Every rewrite already holds all read values: a kill during the load loses nothing.
    std::vector<std::string> writes;
    // The hook reads the file back during the load, after each write, so a half-filled record
    // written in passing would be caught even if a later write completed it.
    engine::Storage::onWritten = [&](const std::filesystem::path& p) {
        writes.push_back(p.filename().string());
        EXPECT_NE(SaveText().find(R"("money":250,"sound":false)"), std::string::npos) << writes.size();
        EXPECT_NE(SaveText().find(R"("gradesLevel":[3,1,2])"), std::string::npos) << writes.size();
    };
    scene.BeginBuild();
    // GameData is built by hand here rather than through Start(), with the hook already in place,
    // so that the writes of its load are counted from the first one.
    engine::SceneObject& o = scene.CreateObject("GameData");
    o.AddComponent<GameData>();
    scene.EndBuild(o);
    // Checks the number of writes and the name reported for each: a write reported under another
    // name would fail too.
    EXPECT_EQ(writes, std::vector<std::string>(11, "USER_DATA.json"));
    // Version 7 and the question indexes 5 and 2 come back as 0; the other values and the order of
    // the keys are unchanged.
    EXPECT_EQ(SaveText(),
              R"({"dataVersion":0,"level":4,"questionIndex":0,"questionIndexObstacle":0,"zone":3,"bestScore":9,)"
              R"("attempt":12,"money":250,"sound":false,"music":true,"soundVolume":0.25,"musicVolume":0.5,)"
              R"("vibration":false,"gradesLevel":[3,1,2]})");
}

TEST_F(GameDataTest, ClearUserDataResetsWhateverTheFileHeld) {
    WriteSave(R"({"level":9,"money":999,"gradesLevel":[5,5,5]})");
    SetLevelCount(1);
    // The flag goes in through Start()'s callback so that the component already carries it while
    // starting. The 999 must be gone from memory as well as from the file.
    Start([&] { data->ClearUserData = true; });
    EXPECT_EQ(SaveText(), kDefaultRecord);
    EXPECT_EQ(data->Money(), 0);
}

TEST_F(GameDataTest, MissingExtraReorderedAndMistypedKeysReadIntoADefaultRecord) {
    std::vector<std::string> warnings;
    // Each field falls back alone: money 40.0 is whole and reads as 40, "seven" and 1e12 leave
    // level and zone at 1, and the two-element array keeps its 2 while the bad and the absent slot
    // become 1. The integer 1 is accepted for a float volume without a warning.
    const auto read = UserData::FromJson(
        R"({"gradesLevel":[2,"x"],"money":40.0,"unknown":{"a":1},"level":"seven","zone":1e12,"sound":false,)"
        R"("musicVolume":1})",
        warnings);
    ASSERT_TRUE(read);
    UserData expected;
    expected.money = 40;
    expected.sound = false;
    expected.gradesLevel = {2, 1, 1};
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(warnings.size(), 4u);  // level, zone (beyond 32 bits), the short array, its bad slot
}

TEST_F(GameDataTest, EveryValueThatFitsItsFieldIsReadAsItIsAndOnlyTheOthersFallBack) {
    // The rows sit on the edges of what fits. 2147483647 is the largest int and is kept,
    // 2147483648 is one more and falls back to 1. Text counts when all of it is a plain integer:
    // "7" does, "7 " and "3e2" do not. 1e300 fits a double but not a float, and 1e400 fits
    // neither, yet the keys next to it must still be read.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // clang-format off
    struct Case {
        const char* json;
        int level, money;
        std::array<int, 3> grades;
        float volume;
        const char* warnedKey;  // "" for none
    } cases[] = {
        {R"({"level":"7","money":"300"})", 7, 300, {1, 1, 1}, 1.f, ""},
        {R"({"level":7.0,"money":-0.0})", 7, 0, {1, 1, 1}, 1.f, ""},
        {R"({"level":2147483647,"money":-2147483648,"gradesLevel":[2147483647,"2",3.0]})", kMax, kMin, {kMax, 2, 3}, 1.f, ""},
        {R"({"level":7.5,"money":300})", 1, 300, {1, 1, 1}, 1.f, "/level"},
        {R"({"level":"7 ","money":"3e2"})", 1, 0, {1, 1, 1}, 1.f, "/level"},
        {R"({"level":2147483648})", 1, 0, {1, 1, 1}, 1.f, "/level"},
        {R"({"level":1e400,"money":50})", 1, 50, {1, 1, 1}, 1.f, "/level"},
        {R"({"soundVolume":-1e400,"level":3})", 3, 0, {1, 1, 1}, 1.f, "/soundVolume"},
        {R"({"soundVolume":1e300,"gradesLevel":[2,1e999,4]})", 1, 0, {2, 1, 4}, 1.f, "/soundVolume"},
        {R"({"soundVolume":0.5,"gradesLevel":[2,"x",4]})", 1, 0, {2, 1, 4}, 0.5f, "/gradesLevel/1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        const auto read = UserData::FromJson(c.json, warnings);
        ASSERT_TRUE(read) << c.json;
        EXPECT_EQ(read->level, c.level) << c.json;
        EXPECT_EQ(read->money, c.money) << c.json;
        EXPECT_EQ(read->gradesLevel, c.grades) << c.json;
        EXPECT_EQ(read->soundVolume, c.volume) << c.json;
        if (*c.warnedKey) {
            // Stops the test before warnings[0] is touched on an empty list.
            ASSERT_FALSE(warnings.empty()) << c.json;
            // rfind with position 0 is a starts-with test. Just the first warning is compared, so
            // the row with two bad keys names level, the earlier one.
            EXPECT_EQ(warnings[0].rfind(std::string(c.warnedKey) + ": expected", 0), 0u) << warnings[0];
        } else {
            // The streamed warnings[0] is evaluated on failure alone, and then the list has an
            // entry.
            EXPECT_TRUE(warnings.empty()) << c.json << ": " << warnings[0];
        }
    }
}

// One lost value is enough for a copy: "seven" cannot become a level, so the whole original is
// kept, while the text "300" converts to 300 and counts as read.
TEST_F(GameDataTest, ALoadThatResetsAValueKeepsTheFileAsItWasAside) {
    const std::string original = R"({"level":"seven","money":"300","gradesLevel":[4,2,2]})";
    WriteSave(original);
    SetLevelCount(1);
    Start();
    // value_or("") turns an absent copy into an ordinary mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(engine::Files::ReadAllText(SavePath().string() + ".corrupt-1").value_or(""), original);
    EXPECT_EQ(data->Level(), 1);
    EXPECT_EQ(data->Money(), 300);
    EXPECT_EQ(data->GradesLevel(), (std::array<int, 3>{4, 2, 2}));
    EXPECT_TRUE(log.Contains("/level: expected a 32-bit integer"));
    EXPECT_TRUE(log.Contains("the file as it was is kept as USER_DATA.json.corrupt-1"));
    // What is read whole needs no copy.
    WriteSave(R"({"level":"7","money":7.0})");
    EXPECT_EQ(SettingsUtils::Load(UserData::USER_DATA_KEY)->level, 7);
    // The first copy already took number 1, so another one would have appeared as number 2.
    EXPECT_FALSE(engine::Files::Exists(SavePath().string() + ".corrupt-2"));
}

TEST_F(GameDataTest, ASaveThatCannotBeReadIsLeftAsItIsAndNothingIsSaved) {
    // A folder where the file should be cannot be read (as root too); a file of mode 000 is the
    // same case for an unprivileged user (tests/scripts/bad_input.sh).
    std::filesystem::create_directories(SavePath());
    // The folder holds a file, so a plain remove of it would fail too.
    std::ofstream(SavePath() / "inside") << "kept";
    SetLevelCount(1);
    Start();
    // The setter must still change the record in memory although nothing reaches the disk.
    data->SetMoney(30);
    EXPECT_EQ(data->Money(), 30);
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_FALSE(engine::Files::Exists(SavePath().string() + ".corrupt-1"));
    int lines = 0;
    for (const std::string& line : log.lines())
        lines +=
            line.find("progress cannot be read and is left as it is; playing on without saving") != std::string::npos;
    // Adding the bool of each comparison counts the matching lines; the notice has to appear
    // exactly once, not again when SetMoney asks for a save.
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(log.Contains("cannot be saved"));
}

TEST_F(GameDataTest, FloatsReadBackAsTheSame32BitValue) {
    // Values such as 0.1f and 1/3 have no exact decimal form, so they come back unchanged only if
    // enough digits are written; 1e-7 and 3.4e38 try very small and very large exponents.
    for (float v : {0.f, 1.f, 2.f, 0.1f, 0.7f, 1.f / 3.f, 1e-7f, 123456.79f, 3.4e38f, -0.5f}) {
        UserData d;
        d.soundVolume = v;
        std::vector<std::string> warnings;
        const auto back = UserData::FromJson(d.ToJson(), warnings);
        ASSERT_TRUE(back) << d.ToJson();
        // Compares the bits rather than the values, since == would take 0 and -0 for equal.
        EXPECT_EQ(std::memcmp(&back->soundVolume, &v, sizeof v), 0) << d.ToJson();
    }
    UserData whole;
    whole.musicVolume = 2.f;
    // The comma belongs to the pattern: it ensures that the number ends right after 2.0.
    EXPECT_NE(whole.ToJson().find(R"("musicVolume":2.0,)"), std::string::npos);
}

TEST_F(GameDataTest, SettersSaveAtOnceAndInMemoryFieldsNever) {
    SetLevelCount(1);
    Start();
    data->SetVibration(false);
    EXPECT_NE(SaveText().find(R"("vibration":false)"), std::string::npos);
    // Taken after the vibration save, so any later write that changes the text shows as a
    // difference.
    const std::string before = SaveText();
    data->SetScore(77);
    data->TestParameter = 5;
    EXPECT_EQ(SaveText(), before);
}

TEST_F(GameDataTest, ACorruptFileIsKeptAsideAndTheDefaultsAreUsed) {
    // The missing closing brace makes the text unparsable. The number differs per pass, which
    // shows that the second copy gets its own name and does not replace the first.
    for (int n = 1; n <= 2; ++n) {
        const std::string garbage = "{\"level\":12,\"money\":" + std::to_string(n);  // torn
        WriteSave(garbage);
        std::optional<UserData> loaded = SettingsUtils::Load(UserData::USER_DATA_KEY);
        EXPECT_FALSE(loaded);
        std::filesystem::path aside = SavePath();
        aside += ".corrupt-" + std::to_string(n);
        EXPECT_EQ(engine::Files::ReadAllText(aside).value_or(""), garbage);
        // The bad file is moved, not copied: nothing may remain under the normal name.
        EXPECT_FALSE(engine::Files::Exists(SavePath()));
    }
    WriteSave("[1,2,3]");  // valid JSON, but not a record
    SetLevelCount(1);
    Start();
    EXPECT_TRUE(engine::Files::Exists(SavePath().string() + ".corrupt-3"));
    EXPECT_EQ(SaveText(), kDefaultRecord);
    EXPECT_TRUE(log.Contains("kept as USER_DATA.json.corrupt-3"));
}

TEST_F(GameDataTest, AnUnwritableFolderLeavesTheGameOnTheRecordInMemoryWithOneLogLine) {
    // A file where the save folder should be: no folder can be made there (even as root).
    std::ofstream(dir / "data") << "in the way";
    SetLevelCount(1);
    Start();
    // Start-up and both setters run into the same obstacle, yet the log may mention it once.
    data->SetMoney(30);
    data->SetLevel(2);
    EXPECT_EQ(data->Money(), 30);
    EXPECT_EQ(data->Level(), 2);
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("cannot be saved") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(GameDataTest, ASaveInterruptedAtEveryByteLeavesTheOldRecordReadable) {
    SetLevelCount(1);
    Start();
    data->SetMoney(120);
    const std::string old = SaveText();
    UserData next = data->userData;
    next.money = 45;
    next.level = 3;
    const std::string nextText = next.ToJson();
    // The limit runs up to and including the full length. At n == size every byte of the new text
    // has been allowed through, and the save must still fail with the old file in place, so
    // writing the bytes alone must never replace the record.
    for (size_t n = 0; n <= nextText.size(); ++n) {
        engine::Files::SetCrashAfterBytesForTesting(n);
        data->userData = next;
        EXPECT_FALSE(data->SaveUserData());
        // Lifts the limit before the file is read back, so that the simulated crash covers the
        // save alone.
        engine::Files::SetCrashAfterBytesForTesting(std::nullopt);
        const std::optional<UserData> read = SettingsUtils::Load(UserData::USER_DATA_KEY);
        ASSERT_TRUE(read) << "crash after " << n << " bytes";
        EXPECT_EQ(read->money, 120);
        ASSERT_EQ(SaveText(), old) << "crash after " << n << " bytes";
    }
    EXPECT_TRUE(data->SaveUserData());  // the left-over temporary file is no obstacle
    EXPECT_EQ(SaveText(), nextText);
}

}  // namespace
