/*
 * Connects the screens to the game core and switches between them. Initialize sets the screens'
 * callbacks, brings the money bar up to date and applies the stored audio settings. After that,
 * each of the four Show methods sets the level bar and opens or closes the same five screens, so
 * the result does not depend on what was showing before. References are tested before use, and a
 * missing screen is passed over.
 */
#include "ui/GameUI.h"

#include "core/GameCore.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "ui/AudioSettings.h"
#include "ui/UIGameScreen.h"
#include "ui/UIGradeScreen.h"
#include "ui/UILevelBar.h"
#include "ui/UILoseScreen.h"
#include "ui/UIResourceBar.h"
#include "ui/UIStartScreen.h"
#include "ui/UIUpgradeScreen.h"
#include "ui/UIWinScreen.h"
#include "ui/UIXPScreen.h"
#include "ui/UIZombieCount.h"

namespace {
SceneSingleton<GameUI> instance;

void Open(UIScreen* screen) {
    if (screen) screen->Open();
}
void Close(UIScreen* screen) {
    if (screen) screen->Close();
}
}  // namespace

GameUI* GameUI::Instance() { return instance.Get(); }

void GameUI::Awake() { instance.Set(this); }

void GameUI::Initialize() {
    if (UIResourceBar* bar = MoneyBar.get())
        if (const GameData* data = GameData::Instance()) bar->UpdateAmount(data->Money());
    // The start screen gets a callback that does nothing, so no game core call hangs on it, unlike
    // the win and lose screens below.
    if (UIStartScreen* start = StartScreen.get()) start->OnStart = [] {};
    if (UIWinScreen* win = WinScreen.get()) {
        // The callback holds a Ref rather than the raw pointer because NextLevel runs first; the
        // Ref is tested again afterwards, before the screen is hidden.
        engine::Ref<UIWinScreen> self(win);
        win->OnNext = [self] {
            if (GameCore* core = GameCore::Instance()) core->NextLevel();
            if (self) self->object().SetActive(false);
        };
    }
    if (UILoseScreen* lose = LoseScreen.get())
        lose->OnRestart = [] {
            if (GameCore* core = GameCore::Instance()) core->RestartLevel();
        };
    if (UIZombieCount* counter = uiZombieCount.get()) counter->Init();
    if (UIXPScreen* xp = XPScreen.get()) xp->Init();
    // The stored sound settings take effect from the start, not only once the screen is opened.
    ApplyAudioSettings();
}

void GameUI::SetGradeScreenEnabled(bool enabled) {
    if (UIGradeScreen* screen = GradeScreen.get()) screen->object().SetActive(enabled);
}

void GameUI::SetLevelBarActive(bool active) {
    if (UILevelBar* bar = LevelBar.get()) bar->object().SetActive(active);
}

void GameUI::ShowGameScreen() {
    SetLevelBarActive(true);
    Close(StartScreen.get());
    Close(WinScreen.get());
    Close(LoseScreen.get());
    Close(UpgradeScreen.get());
    Open(GameScreen.get());
}

void GameUI::ShowStartScreen() {
    SetLevelBarActive(true);
    Open(StartScreen.get());
    // The upgrade screen opens together with the start screen; the other three Show methods close
    // it, so a new Show method has to decide about it too.
    Open(UpgradeScreen.get());
    Close(WinScreen.get());
    Close(LoseScreen.get());
    Close(GameScreen.get());
}

void GameUI::ShowWinScreen() {
    // Win and lose hide the level bar, while the start and game screens bring it back.
    SetLevelBarActive(false);
    Close(StartScreen.get());
    Open(WinScreen.get());
    Close(LoseScreen.get());
    Close(GameScreen.get());
    Close(UpgradeScreen.get());
}

void GameUI::ShowLoseScreen() {
    SetLevelBarActive(false);
    Close(StartScreen.get());
    Close(WinScreen.get());
    Open(LoseScreen.get());
    Close(GameScreen.get());
    Close(UpgradeScreen.get());
}

// Each string is the name a field is registered under and is separate from the C++ member, so
// renaming a member does not change it.
ENGINE_COMPONENT(GameUI, engine::Component) {
    t.Field("_cameraCanvas", &GameUI::_cameraCanvas);
    t.Field("StartScreen", &GameUI::StartScreen);
    t.Field("GameScreen", &GameUI::GameScreen);
    t.Field("WinScreen", &GameUI::WinScreen);
    t.Field("LoseScreen", &GameUI::LoseScreen);
    t.Field("UpgradeScreen", &GameUI::UpgradeScreen);
    t.Field("LevelBar", &GameUI::LevelBar);
    t.Field("MoneyBar", &GameUI::MoneyBar);
    t.Field("joystick", &GameUI::joystick);
    t.Field("GradeScreen", &GameUI::GradeScreen);
    t.Field("uiZombieCount", &GameUI::uiZombieCount);
    t.Field("XPScreen", &GameUI::XPScreen);
}
ENGINE_METHOD(GameUI, ShowGameScreen);
ENGINE_METHOD(GameUI, ShowStartScreen);
ENGINE_METHOD(GameUI, ShowWinScreen);
ENGINE_METHOD(GameUI, ShowLoseScreen);
