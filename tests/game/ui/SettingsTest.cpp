/*
 * Checks the settings screen and the cheat panel against the stored record, the saved file and the
 * widgets on show. Settings tests start a game with chosen record fields, open the screen through
 * its button and then change switches or sliders. They follow a change to the game data, the save
 * text, the haptics played and the gain of the mixer groups. Cheat tests begin with the overlay
 * already open and follow money, level and gamma to the texts in the panel and the top bar.
 */
#include "GameUiFixture.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/SwitchToggle.h"
#include "engine/ui/InputField.h"
#include "ui/UICheatPanel.h"
#include "ui/UIResourceBar.h"
#include "ui/UISettingsScreen.h"

namespace {

class SettingsTest : public GameUiTest {
protected:
    // Null until OpenSettings has run, so a test has to call that first.
    UISettingsScreen* settings = nullptr;
    const std::string panel = "SettingsScreen/Panel/";

    // Opens the settings the way its button does.
    void OpenSettings(const std::string& record) {
        StartGame(record);
        Click("GameScreen/TopBar/SettingsButton");
        settings = &Get<UISettingsScreen>("SettingsScreen");
        ASSERT_TRUE(settings->object().activeSelf());
    }
    // The row name is used twice in the path: "Sound" gives
    // "SettingsScreen/Panel/Sound/SoundSwitch".
    SwitchToggle& Switch(const std::string& row) { return Get<SwitchToggle>(panel + row + "/" + row + "Switch"); }
    // A running total that includes what opening the screen played, so tests take a baseline and
    // compare differences.
    size_t Haptics() const { return engine::HapticsService::played().size(); }
    static engine::AudioMixerGroup& Group(const char* path) {
        return *engine::Assets::Get<engine::AudioMixerGroup>(path);
    }
};

TEST_F(SettingsTest, OpeningShowsTheStoredStateWithHandlesAlreadyInPlace) {
    OpenSettings(R"("vibration":true,"sound":true,"music":false)");
    // The switches were authored off: the two that differ ran their switch handling.
    EXPECT_TRUE(Switch("Sound").toggle->isOn);
    EXPECT_TRUE(Switch("Vibration").toggle->isOn);
    EXPECT_FALSE(Switch("Music").toggle->isOn);
    // One light impact each for Sound and Vibration, which went from off to on; Music stayed off
    // and adds none.
    EXPECT_EQ(
        engine::HapticsService::played(),
        (std::vector<engine::HapticPattern>{engine::HapticPattern::LightImpact, engine::HapticPattern::LightImpact}));
    auto& handle = *Switch("Sound").uiHandleRectTransform;
    // An on switch has its handle at the negated handlePosition, an off switch at handlePosition
    // itself. No frame has run since the screen opened, so the handle must have been placed
    // directly and not by a tween.
    EXPECT_EQ(handle.anchoredPosition, -Switch("Sound").handlePosition);
    EXPECT_EQ(Switch("Music").uiHandleRectTransform->anchoredPosition, Switch("Music").handlePosition);
    Seconds(1.f);  // the tweens the switch handling started do not move it back
    EXPECT_EQ(handle.anchoredPosition, -Switch("Sound").handlePosition);
    EXPECT_EQ(Switch("Sound").backgroundImage->color.g, Switch("Sound").backgroundActiveColor.g);
    EXPECT_NE(SaveText().find(R"("sound":true,"music":false,)"), std::string::npos);
}

TEST_F(SettingsTest, VibrationGatesTheSwitchHaptics) {
    OpenSettings(R"("vibration":true)");
    const size_t opening = Haptics();  // what opening the panel played
    // Turning vibration off must itself be silent, while turning it on again below plays one
    // impact. The new value therefore has to be in force before the haptic is decided.
    settings->HapticToggle(false);
    EXPECT_FALSE(data->Vibration());
    EXPECT_EQ(Haptics() - opening, 0u);
    settings->SoundToggle(false);
    settings->MusicToggle(true);
    EXPECT_EQ(Haptics() - opening, 0u);
    settings->HapticToggle(true);
    EXPECT_EQ(Haptics() - opening, 1u);
    settings->SoundToggle(true);
    EXPECT_EQ(Haptics() - opening, 2u);
    EXPECT_NE(SaveText().find(R"("vibration":true)"), std::string::npos);
}

TEST_F(SettingsTest, SoundAndMusicDriveTheirMixerGroupsAndSaveOnEveryChange) {
    OpenSettings(R"("sound":true,"music":true,"soundVolume":1.0,"musicVolume":1.0)");
    auto& sound = Get<engine::Slider>(panel + "SoundVolume/Slider");
    sound.SetValue(0.25f);
    // The comma belongs to the match: without it a longer number such as 0.255 would pass as well.
    EXPECT_NE(SaveText().find(R"("soundVolume":0.25,)"), std::string::npos);
    EXPECT_FLOAT_EQ(Group("audio/sound_group.json").gain(), 0.25f);
    // A second change on the same slider must reach the file too, not just the first one.
    sound.SetValue(0.5f);
    EXPECT_NE(SaveText().find(R"("soundVolume":0.5,)"), std::string::npos);
    Get<engine::Slider>(panel + "MusicVolume/Slider").SetValue(0.75f);
    EXPECT_FLOAT_EQ(Group("audio/music_group.json").gain(), 0.75f);
    Switch("Music").toggle->SetIsOn(false);  // a tap on the switch
    EXPECT_FALSE(data->Music());
    // The gain falls to 0 although the volume was just set to 0.75: the switch silences the group
    // apart from its volume, which is why both are put back at the end.
    EXPECT_EQ(Group("audio/music_group.json").gain(), 0.f);
    Click(panel + "CloseButton");
    EXPECT_FALSE(settings->object().activeSelf());
    Group("audio/sound_group.json").volume = 1.f;  // the assets outlive the test
    Group("audio/music_group.json").volume = 1.f;
    Group("audio/music_group.json").muted = false;
}

class CheatPanelTest : public GameUiTest {
protected:
    UICheatPanel* cheats = nullptr;
    const std::string panel = "CheatPanel/Panel/";
    void SetUp() override {
        StartGame(R"("money":7)", 3);
        cheats = &Get<UICheatPanel>("CheatPanel");
        // Open works as a toggle, so this single call leaves the overlay showing for each test.
        cheats->Open();
        ASSERT_TRUE(Find("CheatPanel/Panel").activeSelf());
    }
};

TEST_F(CheatPanelTest, MoneyTextSetsTheMoneyOnlyWhenItIsAnInteger) {
    // The cases run in order and a rejected text keeps the money of the case before: "+8" sets 8,
    // and the next four leave it there. 2147483648 is one above the largest int and is refused,
    // while -2147483648 just fits. That value is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit an int.
    const std::pair<const char*, int> cases[] = {{"-5", -5},
                                                 {" 42 ", 42},
                                                 {"+8", 8},
                                                 {"abc", 8},
                                                 {"", 8},
                                                 {"4 2", 8},
                                                 {"2147483648", 8},
                                                 {"-2147483648", -2147483647 - 1},
                                                 {"12x", -2147483647 - 1},
                                                 {"--1", -2147483647 - 1}};
    for (const auto& [typed, money] : cases) {
        SCOPED_TRACE(typed);
        // The stale text makes the rewrite visible: without it a rejected input would find the
        // right amount already on show.
        Get<UIResourceBar>("GameScreen/TopBar/MoneyBar").UpdateText("stale");
        Get<engine::InputField>(panel + "Money").SetText("");
        cheats->OnMoneyInput(typed);
        EXPECT_EQ(data->Money(), money);
        EXPECT_EQ(TextOf("GameScreen/TopBar/MoneyBar/Amount"), std::to_string(money));  // rewritten in every case
    }
    EXPECT_NE(SaveText().find(R"("money":-2147483648,)"), std::string::npos);
}

TEST_F(CheatPanelTest, TypingIntoTheFieldSetsTheMoney) {
    auto& field = Get<engine::InputField>(panel + "Money");
    field.Focus();
    // There is no submit step: the money must be right as soon as the last character is typed. A
    // lone "-" on the way is not an integer.
    for (char c : std::string("-5")) field.Type(static_cast<uint32_t>(c));
    EXPECT_EQ(data->Money(), -5);
}

TEST_F(CheatPanelTest, LevelStepsNeverGoBelowOneAndReloadTheLevel) {
    Frames(1);  // a load is ignored while the first one is still finishing
    engine::SceneObject* built = core->levelRoot();
    Click(panel + "Level/Prev");
    EXPECT_EQ(data->Level(), 1);
    ASSERT_NE(core->levelRoot(), nullptr);
    // At level 1 a step back keeps the number but still builds the level anew, so the root has to
    // differ.
    EXPECT_NE(core->levelRoot(), built);
    EXPECT_EQ(TextOf(panel + "Level/Value"), "LEVEL 1");
    for (int i = 0; i < 2; ++i) {
        // Gives the previous load a frame to finish; otherwise the next press would be ignored and
        // the level would not reach 3.
        Frames(1);
        Click(panel + "Level/Next");
    }
    EXPECT_EQ(data->Level(), 3);
    EXPECT_EQ(TextOf(panel + "Level/Value"), "LEVEL 3");
    EXPECT_EQ(TextOf("GameScreen/TopBar/LevelBar/Label"), "LEVEL 3");
}

TEST_F(CheatPanelTest, GammaStaysWithinOneToThree) {
    // The value starts at 1, and the third and the last press push against the ends: Next at 3
    // stays 3, Prev at 1 stays 1.
    const std::pair<const char*, const char*> presses[] = {{"Next", "GAMMA 2"}, {"Next", "GAMMA 3"},
                                                           {"Next", "GAMMA 3"}, {"Prev", "GAMMA 2"},
                                                           {"Prev", "GAMMA 1"}, {"Prev", "GAMMA 1"}};
    for (const auto& [button, shown] : presses) {
        Click(panel + "Gamma/" + button);
        EXPECT_EQ(TextOf(panel + "Gamma/Value"), shown);
    }
}

TEST_F(CheatPanelTest, OpenSwitchesTheOverlayAndALongPressOnTheLevelLabelOpensIt) {
    // The overlay is already open from SetUp, so this call closes it.
    cheats->Open();
    EXPECT_FALSE(Find("CheatPanel/Panel").activeSelf());
    Frames(1);
    const glm::vec2 label = engine::UiSystem::ScreenCenterOf(Find("GameScreen/TopBar/LevelBar"));
    Pointer(true, label);  // a short tap does nothing
    Seconds(0.5f);
    Pointer(false, label);
    // With the 0.5 s of holding, 2 s have now passed since the press, more than the 1.6 s that
    // open the panel below. Releasing must therefore stop the count.
    Seconds(1.5f);
    EXPECT_FALSE(Find("CheatPanel/Panel").activeSelf());
    Pointer(true, label);
    Seconds(1.6f);
    // Checked while the pointer is still down: the panel opens during the hold, not on release.
    EXPECT_TRUE(Find("CheatPanel/Panel").activeSelf());
    Pointer(false, label);
}

}  // namespace
