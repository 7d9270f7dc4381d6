/*
 * Checks what the game's screens do when their buttons are clicked, when the UI switches between
 * them and when they are activated. Most tests start a game through the shared fixture, click
 * widgets by path and then read the log, the widget texts, the active flags or the current level
 * root. One test builds a small screen by hand to control which listeners exist before the screen
 * is created. Two helper components serve as probes: one counts calls, the other reports the
 * moment its object is deactivated.
 */
#include <fstream>

#include "GameUiFixture.h"
#include "engine/assets/Reflect.h"
#include "engine/services/EventLog.h"
#include "ui/UIGameScreen.h"
#include "ui/UILevelBar.h"
#include "ui/UILoseScreen.h"
#include "ui/UIStartScreen.h"
#include "ui/UIUpgradeScreen.h"
#include "ui/UIWinScreen.h"

namespace {

// A target for authored calls.
class CallCounter : public engine::Component {
public:
    int calls = 0;
    void Count() { ++calls; }
};
ENGINE_COMPONENT(CallCounter, engine::Component) {}
// The authored-call test looks this method up by the name "Count" through FindMethodOn.
ENGINE_METHOD(CallCounter, Count);

// Tells when its object is deactivated.
class DisableProbe : public engine::Component {
public:
    std::function<void()> onDisable;

protected:
    void OnDisable() override {
        // Calling an empty std::function throws, and the probe has no callback until a test
        // assigns one after AddComponent.
        if (onDisable) onDisable();
    }
};

using ScreensTest = GameUiTest;

TEST_F(ScreensTest, BothButtonsOfEachScreenLogTheirLineAndRunTheCallback) {
    StartGame();
    int calls = 0;
    auto count = [&calls] { ++calls; };
    // The game's own callbacks are replaced by a counter, so a click here does not go on to load
    // or start a level.
    ui->Find("WinScreen")->GetComponent<UIWinScreen>()->OnNext = count;
    ui->Find("LoseScreen")->GetComponent<UILoseScreen>()->OnRestart = count;
    ui->Find("StartScreen")->GetComponent<UIStartScreen>()->OnStart = count;
    const struct {
        const char* screen;
        const char* button;
        const char* line;
    } cases[] = {
        {"WinScreen", "NextButton", "UIWinScreen : Next!"},
        {"WinScreen", "Background", "UIWinScreen : Next!"},
        {"LoseScreen", "RetryButton", "UILoseScreen : Restart!"},
        {"LoseScreen", "Background", "UILoseScreen : Restart!"},
        {"StartScreen", "StartButton", "UIStartScreen : Start!"},
        {"StartScreen", "Background", "UIStartScreen : Start!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "/" + c.button);
        Find(c.screen).SetActive(true);
        // Cleared after the activation, so that the line counted below can come only from the
        // click.
        log.Clear();
        calls = 0;
        Click(std::string(c.screen) + "/" + c.button);
        EXPECT_EQ(calls, 1);
        // Exactly one line and one call per click: a widget wired twice would give 2 and fail.
        EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), c.line), 1);
    }
}

TEST_F(ScreensTest, RunTimeListenersGoAtCreationAuthoredCallsStayAndAnUnsetCallbackOnlyLogs) {
    scene.BeginBuild();
    engine::SceneObject& root = scene.CreateObject("Screen");
    auto& button = scene.CreateObject("Button", &root).AddComponent<engine::Button>();
    auto& counter = root.AddComponent<CallCounter>();
    // FindMethodOn fills this with the component that owns the method; the authored call needs it
    // along with the method.
    engine::Component* target = nullptr;
    const engine::Method* method = engine::FindMethodOn(root, "Count", target);
    ASSERT_NE(method, nullptr);
    button.onClick.AddAuthoredCall({target, target->handle(), method, {}});
    int runTime = 0;
    // The listener is added before EndBuild finishes the screen, so the screen's creation is what
    // has to remove it. The authored call, added to the same event, must survive.
    button.onClick.AddListener([&runTime] { ++runTime; });
    auto& screen = root.AddComponent<UILoseScreen>();
    screen.button.Reset(&button);
    scene.EndBuild(root);

    // OnRestart was never set on this screen, so the press must get through an empty callback and
    // still write its line.
    button.onClick.Invoke();
    EXPECT_EQ(runTime, 0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(log.Contains("UILoseScreen : Restart!"));
}

TEST_F(ScreensTest, NextBuildsTheNextLevelBeforeHidingTheWinScreen) {
    StartGame();
    engine::SceneObject* firstLevel = core->levelRoot();
    engine::SceneObject& win = Find("WinScreen");
    win.SetActive(true);
    engine::SceneObject* levelWhenHidden = nullptr;
    // The probe samples the level root at the moment the win screen goes inactive. Looking after
    // the frames have run would not show which came first, the new level or the hiding.
    win.AddComponent<DisableProbe>().onDisable = [&] { levelWhenHidden = core->levelRoot(); };
    ASSERT_TRUE(engine::UiSystem::PressByName("NextButton"));
    Frames(2);
    EXPECT_FALSE(win.activeSelf());
    EXPECT_NE(levelWhenHidden, nullptr);
    EXPECT_NE(levelWhenHidden, firstLevel);
}

TEST_F(ScreensTest, RestartReloadsAndLeavesTheLoseScreenToTheNewLevel) {
    StartGame();
    engine::SceneObject* firstLevel = core->levelRoot();
    Find("LoseScreen").SetActive(true);
    Click("LoseScreen/RetryButton");
    EXPECT_NE(core->levelRoot(), firstLevel);
    // The click reloads the level but leaves the screen up; hiding it here would take over the job
    // of the level's initialisation.
    EXPECT_TRUE(Find("LoseScreen").activeSelf());
    RunLevel();  // a level's initialisation hides it
    EXPECT_FALSE(Find("LoseScreen").activeSelf());
    EXPECT_TRUE(Find("GameScreen").activeSelf());
}

TEST_F(ScreensTest, InitializeShowsTheStoredMoneyAndTheLevelLabel) {
    StartGame(R"("money":250,"level":3)", 5);
    EXPECT_EQ(TextOf("GameScreen/TopBar/MoneyBar/Amount"), "250");
    EXPECT_EQ(TextOf("GameScreen/TopBar/LevelBar/Label"), "LEVEL 3");
    EXPECT_EQ(GameUI::Instance(), gameUI);
}

TEST_F(ScreensTest, ShowOperationsToggleOnlyTheLevelBar) {
    StartGame(R"("money":100)");
    const char* screens[] = {"StartScreen", "GameScreen", "WinScreen", "LoseScreen", "UpgradeScreen"};
    // The active flags are taken before the four Show calls and compared at the end, so a call
    // that opened or closed a whole screen for good would be noticed.
    std::vector<bool> before;
    for (const char* s : screens) before.push_back(Find(s).activeSelf());
    engine::SceneObject& levelBar = Find("GameScreen/TopBar/LevelBar");
    gameUI->ShowWinScreen();
    EXPECT_FALSE(levelBar.activeSelf());
    gameUI->ShowLoseScreen();
    EXPECT_FALSE(levelBar.activeSelf());
    gameUI->ShowStartScreen();  // opens the upgrade test, which refreshes its panel
    EXPECT_TRUE(levelBar.activeSelf());
    EXPECT_EQ(TextOf("UpgradeScreen/Panel/BuyButton/Price"), "30");
    gameUI->ShowGameScreen();
    EXPECT_TRUE(levelBar.activeSelf());
    for (size_t i = 0; i < std::size(screens); ++i) EXPECT_EQ(Find(screens[i]).activeSelf(), before[i]) << screens[i];
}

TEST_F(ScreensTest, ScreenActivationsAreWrittenToTheEventLog) {
    StartGame();
    const std::filesystem::path events = dir / "events.jsonl";
    // The log is opened after StartGame, which keeps activations during start-up out of the
    // expected list.
    ASSERT_TRUE(engine::EventLog::Open(events));
    Find("WinScreen").SetActive(true);
    Find("WinScreen").SetActive(false);
    gameUI->SetGradeScreenEnabled(true);
    // Closed before the file is read back, so the reader sees the finished lines.
    engine::EventLog::Close();
    std::vector<std::string> screens;
    // Keeps the lines of kind "screen" and cuts each one from its "name" field on, so fields
    // written before the name do not matter to the comparison.
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);)
        if (line.find(R"("kind":"screen")") != std::string::npos)
            screens.push_back(line.substr(line.find(R"("name")")));
    EXPECT_EQ(screens,
              (std::vector<std::string>{R"("name":"WinScreen","active":true})", R"("name":"WinScreen","active":false})",
                                        R"("name":"GradeScreen","active":true})"}));
}

}  // namespace
