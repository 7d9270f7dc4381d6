#include <nlohmann/json.hpp>

#include "ShippedGameFixture.h"
#include "core/SeenHints.h"
#include "core/SettingsUtils.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UILevelBanner.h"
#include "ui/UILevelMap.h"
#include "ui/UIZombieCount.h"

namespace {

using TeachingTest = ShippedGameTest;

std::string HintsFile() { return engine::Files::ReadAllText(SeenHints::FilePath()).value_or("<missing>"); }

TEST_F(TeachingTest, SeenHintsLiveInTheirOwnFileBesideTheRecordWhichStaysAsItWas) {
    WriteSave(kDefaultRecord);
    EXPECT_TRUE(SeenHints::Load().empty());
    SeenHints::MarkShown("guard");
    SeenHints::MarkShown("ladder");
    SeenHints::MarkShown("guard");
    EXPECT_EQ(SeenHints::FilePath(), dir / "data" / "hints.json");
    EXPECT_EQ(HintsFile(), R"({"seen":["guard","ladder"]})");
    EXPECT_EQ(SeenHints::Load(), (std::vector<std::string>{"guard", "ladder"}));
    EXPECT_EQ(SaveText(), kDefaultRecord);
    // A write cut short leaves the file as it was, never torn.
    engine::Files::SetCrashAfterBytesForTesting(5);
    log.Clear();
    SeenHints::MarkShown("pipe");
    EXPECT_EQ(HintsFile(), R"({"seen":["guard","ladder"]})");
    EXPECT_TRUE(log.Contains("hints.json")) << ::testing::PrintToString(log.lines());
}

TEST_F(TeachingTest, AnUnreadableHintsFileShowsTheHintsAgainWithAWarningNamingIt) {
    for (const char* text : {"not json", R"({"seen":"guard"})", R"([1,2])"}) {
        SCOPED_TRACE(text);
        std::filesystem::create_directories(dir / "data");
        std::ofstream(SeenHints::FilePath(), std::ios::binary) << text;
        log.Clear();
        EXPECT_TRUE(SeenHints::Load().empty());
        EXPECT_TRUE(log.Contains("hints.json")) << ::testing::PrintToString(log.lines());
        SeenHints::MarkShown("pipe");  // and the next hint seen writes a good file over it
        EXPECT_EQ(HintsFile(), R"({"seen":["pipe"]})");
    }
}

TEST(LevelBannerName, IsWhatFollowsTheLevelPrefixOfTheRootName) {
    const struct {
        const char* root;
        const char* name;
    } cases[] = {
        {"Level01 First Bite", "First Bite"},
        {"Level12 Night of the Horde", "Night of the Horde"},
        {"Level7 Short", "Short"},
        {"Level01", ""},
        {"Level01First", ""},
        {"LevelXX Name", ""},
        {"Level Name", ""},
        {"Stage01 Name", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UILevelBanner::AuthoredName(c.root), c.name) << c.root;
}

// The banner names the level once it runs, stays out of sight while a screen holds the game, and
// fades out after a few seconds of play.
TEST_F(TeachingTest, TheLevelBannerShowsNumberAndNameThenFades) {
    StartGame(R"("level":7)");
    Level& level = RunLevel();
    level.object().SetName("Level07 The Brute");
    Frames(1);
    EXPECT_EQ(TextOf("GameScreen/LevelBanner/Number"), "Level 7");
    EXPECT_EQ(TextOf("GameScreen/LevelBanner/Name"), "The Brute");
    auto& group = Get<engine::CanvasGroup>("GameScreen/LevelBanner");
    EXPECT_EQ(group.alpha, 1.f);
    Tap("PauseButton");
    Frames(1);  // the hold starts with the frame after the tap
    EXPECT_EQ(group.alpha, 0.f);
    Tap("ResumeButton");
    Seconds(1.f);
    EXPECT_EQ(group.alpha, 1.f);
    Seconds(2.f);
    EXPECT_EQ(group.alpha, 0.f);
}

// The level map: a node per template, the levels before the stored one ticked, the stored one
// marked; past the last template the map shows the player's round.
TEST_F(TeachingTest, TheLevelMapTicksTheLevelsDoneAndMarksTheCurrentOne) {
    const struct {
        int level, count;
        int firstNumber, done;
    } cases[] = {
        {1, 12, 1, 0}, {5, 12, 1, 4}, {12, 12, 1, 11}, {14, 12, 13, 1}, {24, 24, 1, 23}, {3, 1, 3, 0},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.count));
        SetLevelCount(c.count);
        data->SetLevel(c.level);
        Find("StartScreen").SetActive(false);
        Find("StartScreen").SetActive(true);  // the map reads the record each time it is shown
        const auto& map = Get<UILevelMap>("StartScreen/LevelMap");
        ASSERT_GE(int(map.nodes().size()), c.count);
        for (size_t i = size_t(c.count); i < map.nodes().size(); ++i) EXPECT_FALSE(map.nodes()[i]->activeSelf());
        int ticked = 0, marked = -1;
        for (int i = 0; i < c.count; ++i) {
            engine::SceneObject& node = *map.nodes()[size_t(i)];
            ticked += node.FindChild("Tick")->activeSelf();
            if (node.FindChild("Marker")->activeSelf()) marked = i;
            if (!node.FindChild("Tick")->activeSelf()) {
                EXPECT_EQ(node.FindChild("Number")->GetComponent<engine::Text>()->text,
                          std::to_string(c.firstNumber + i));
            }
        }
        EXPECT_EQ(ticked, c.done);
        EXPECT_EQ(marked, c.done);
        EXPECT_EQ(TextOf("StartScreen/LevelMap/Panel/Caption").rfind("Level " + std::to_string(c.level), 0), 0u);
    }
}

// The path: each node next to the one before it (along a row or up at its end), all of them
// inside the map, for the longest list the map is made for.
TEST_F(TeachingTest, TheLevelMapPathWindsUpInsideTheMap) {
    StartGame("", 24);
    auto& map = Get<UILevelMap>("StartScreen/LevelMap");
    const auto nodes = map.Layout(1, 24);
    const glm::vec2 half = Get<engine::RectTransform>("StartScreen/LevelMap").sizeDelta * 0.5f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_LE(std::abs(nodes[i].position.x), half.x) << i;
        EXPECT_LE(std::abs(nodes[i].position.y), half.y) << i;
        if (i == 0) continue;
        const glm::vec2 step = nodes[i].position - nodes[i - 1].position;
        EXPECT_TRUE((step.x == 0.f) != (step.y == 0.f)) << "node " << i << " is not beside the one before";
        EXPECT_GE(step.y, 0.f) << "the path goes down at node " << i;
    }
}

// A wiped horde: the message says how to go on and offers a restart; it shows only after the
// level had a horde, and goes when a zombie rises again.
TEST_F(TeachingTest, AWipedHordeGetsAMessageWithARestart) {
    StartGame();
    RunLevel();
    UIZombieCount* counter = UIZombieCount::Instance();
    ASSERT_NE(counter, nullptr);
    counter->UpgradeCount(0, 4);
    Frames(1);
    EXPECT_FALSE(Find("GameScreen/HordeGone/Message").activeSelf()) << "no horde yet is not a lost horde";
    counter->UpgradeCount(2, 4);
    Frames(1);
    counter->UpgradeCount(0, 4);
    Frames(1);
    EXPECT_TRUE(Find("GameScreen/HordeGone/Message").activeSelf());
    counter->UpgradeCount(1, 4);
    Frames(1);
    EXPECT_FALSE(Find("GameScreen/HordeGone/Message").activeSelf());
    counter->UpgradeCount(0, 4);
    Frames(1);
    engine::SceneObject* built = core->levelRoot();
    Tap("RestartLevelButton");
    EXPECT_NE(core->levelRoot(), built) << "the message's button restarts the level";
    EXPECT_EQ(BuiltLevel(), "Level1");
}

// A new player in level 1: the hand shows the drag until the first move; walking on meets the
// guard hint, and the horde label comes when the first new zombie joins. A touch sends a hint
// away, time does too; none comes back after a restart.
TEST_F(TeachingTest, FirstMinuteHintsComeOnceInOrderAndGoByThemselves) {
    StartShippedGame();
    Frames(10);
    EXPECT_TRUE(Find("Teaching/Drag").activeSelf());
    const float handAt = Get<engine::RectTransform>("Teaching/Drag/Hand").anchoredPosition.x;
    Frames(10);
    EXPECT_NE(Get<engine::RectTransform>("Teaching/Drag/Hand").anchoredPosition.x, handAt) << "the hand shows a drag";
    Walk({1.f, 0.f});
    Frames(2);
    EXPECT_FALSE(Find("Teaching/Drag").activeSelf());

    ASSERT_TRUE(WalkUntil({1.f, 0.f}, 30.f, [&] { return Find("Teaching/Guard").activeSelf(); }));
    EXPECT_EQ(TextOf("Teaching/Guard/Text"), "Lead your horde to the enemy");
    Seconds(1.f);
    Pointer(true, {540.f, 1000.f});  // a touch on the game, not on a widget
    Pointer(false, {540.f, 1000.f});
    EXPECT_FALSE(Find("Teaching/Guard").activeSelf()) << "a touch sends a hint away";

    ASSERT_TRUE(WalkUntil({1.f, 0.f}, 60.f, [&] { return Find("Teaching/Horde").activeSelf(); }));
    Seconds(4.5f);
    EXPECT_FALSE(Find("Teaching/Horde").activeSelf()) << "a hint goes by itself";
    const auto seen = nlohmann::json::parse(HintsFile(), nullptr, false);
    EXPECT_EQ(seen["seen"], nlohmann::json::parse(R"(["drag","guard","horde"])"));

    core->RestartLevel();
    const bool again = WalkUntil({1.f, 0.f}, 15.f, [&] {
        return Find("Teaching/Drag").activeSelf() || Find("Teaching/Horde").activeSelf() ||
               Find("Teaching/Guard").activeSelf();
    });
    EXPECT_FALSE(again) << "a hint came back";
}

}  // namespace
