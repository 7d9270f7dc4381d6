/*
 * Runs the game inside a web page: RunInBrowser starts the app, registers named queries that
 * answer in JSON, and hands the platform a callback that steps one frame at a time. The app and
 * the loop state are function statics, shared by that callback and the queries. While the run
 * lasts the game query is answered live; once it ends, a saved answer is returned.
 */
#include "app/web/BrowserRun.h"

#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "characters/Player.h"
#include "core/GameData.h"
#include "engine/input/Screen.h"
#include "engine/platform/web/PageQuery.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/scene/Time.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/FpsOverlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIStartScreen.h"

// The page offers its own buttons (adding the game to the home screen) only over the start screen.
// clang-format off
EM_JS(void, horde_page_start_screen, (bool shown), {
    if (Module.onStartScreen) Module.onStartScreen(shown);
});
// clang-format on

namespace {

using json = nlohmann::json;

// Lives in a static because the frame callback and the queries use it after RunInBrowser has
// returned.
GameApp& app() {
    static GameApp instance;
    return instance;
}

struct LoopState {
    int frames = 0;
    bool running = false;
    bool startScreen = false;
    double firstFrameMs = 0.0;  // page time (since the navigation began) when the first frame was done
    std::string lastGame;       // the game's answer as the run ended, when its engine state went
};

LoopState& loop() {
    static LoopState state;
    return state;
}

// Also false when there is no UI or no start screen, so it can be polled on every frame.
bool StartScreenShown() {
    const GameUI* ui = GameUI::Instance();
    const UIStartScreen* start = ui ? ui->StartScreen.get() : nullptr;
    return start && start->object().activeInHierarchy();
}

// A UI object's rectangle in CSS pixels from the canvas's top-left corner, as the page measures.
json CssRect(std::string_view name) {
    const engine::SceneObject* object = engine::UiSystem::FindByName(name);
    const engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // A missing object or rectangle becomes JSON null, so the hud answer keeps all its keys.
    if (!rect) return nullptr;
    const engine::UiRect r = rect->screenRect();
    const float ratio = engine::Screen::pixelRatio();
    // Screen y grows upwards and CSS y downwards, so the top edge is measured from yMax: with
    // height 800, yMax 780 and ratio 2 it is (800 - 780) / 2 = 10.
    return {r.xMin / ratio, (engine::Screen::height() - r.yMax) / ratio, r.width() / ratio, r.height() / ratio};
}

std::string GameAnswer() {
    json answer{{"frames", loop().frames},
                {"running", loop().running},
                {"firstFrameMs", loop().firstFrameMs},
                {"startScreen", loop().startScreen},
                {"unlocked", engine::WebPlatform::unlocked()},
                {"haptics", engine::HapticsService::played().size()},
                {"timeScale", engine::Time::timeScale()},
                {"screen", {engine::Screen::width(), engine::Screen::height()}}};
    // Without GameData these three keys are left out rather than sent as null.
    if (const GameData* data = GameData::Instance()) {
        answer["level"] = data->Level();
        answer["money"] = data->Money();
        answer["gradesLevel"] = data->GradesLevel();
    }
    return answer.dump();
}

void RegisterQueries() {
    engine::PageQuery::Register("player", [] {
        const Player* player = Player::Instance();
        if (!player) return json(nullptr).dump();
        const glm::vec3 at = player->object().position();
        return json{{"x", at.x}, {"y", at.y}, {"moveState", static_cast<int>(player->MoveState)}}.dump();
    });
    engine::PageQuery::Register("game", [] { return loop().running ? GameAnswer() : loop().lastGame; });
    engine::PageQuery::Register("hud", [] {
        const engine::ScreenInsets& insets = engine::Screen::safeAreaInsets();
        return json{{"safeArea", {insets.left, insets.top, insets.right, insets.bottom}},
                    {"GameScreen", CssRect("GameScreen")},
                    {"SettingsButton", CssRect("SettingsButton")},
                    {"Joystick", CssRect("Joystick")}}
            .dump();
    });
    engine::PageQuery::Register("fps", [] {
        const engine::FpsOverlay* fps = app().fpsOverlay();
        if (!fps) return json(nullptr).dump();
        return json{{"fps", fps->fps()}, {"ms", fps->frameMs()}, {"label", fps->label()}}.dump();
    });
}

}  // namespace

int RunInBrowser(Options options) {
    if (options.dataDir.empty()) options.dataDir = engine::WebStorage::kRoot;
    // On a failed start Finish supplies the exit status, and neither the queries nor the frame
    // callback are registered.
    if (!app().Start(options)) return app().Finish();
    RegisterQueries();
    loop().running = true;
    engine::WebPlatform::RunMainLoop([] {
        if (app().Step()) {
            if (++loop().frames == 1) loop().firstFrameMs = emscripten_get_now();
            // The page is told only of changes. The flag starts false, so a first frame without
            // the start screen sends nothing.
            if (const bool shown = StartScreenShown(); shown != loop().startScreen) {
                loop().startScreen = shown;
                horde_page_start_screen(shown);
            }
            return true;
        }
        // The order matters: running is cleared first so that the saved answer reports it as
        // false, and the answer is built before Finish, while the state it reads is still there.
        loop().running = false;
        loop().lastGame = GameAnswer();
        app().Finish();
        return false;
    });
    return 0;
}
