#include "app/web/BrowserRun.h"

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

namespace {

using json = nlohmann::json;

GameApp& app() {
    static GameApp instance;
    return instance;
}

struct LoopState {
    int frames = 0;
    bool running = false;
};

LoopState& loop() {
    static LoopState state;
    return state;
}

void RegisterQueries() {
    engine::PageQuery::Register("player", [] {
        const Player* player = Player::Instance();
        if (!player) return json(nullptr).dump();
        const glm::vec3 at = player->object().position();
        return json{{"x", at.x}, {"y", at.y}, {"moveState", static_cast<int>(player->MoveState)}}.dump();
    });
    engine::PageQuery::Register("game", [] {
        json answer{{"frames", loop().frames},
                    {"running", loop().running},
                    {"unlocked", engine::WebPlatform::unlocked()},
                    {"haptics", engine::HapticsService::played().size()},
                    {"timeScale", engine::Time::timeScale()},
                    {"screen", {engine::Screen::width(), engine::Screen::height()}}};
        if (const GameData* data = GameData::Instance()) {
            answer["level"] = data->Level();
            answer["money"] = data->Money();
            answer["gradesLevel"] = data->GradesLevel();
        }
        return answer.dump();
    });
}

}  // namespace

int RunInBrowser(Options options) {
    if (options.dataDir.empty()) options.dataDir = engine::WebStorage::kRoot;
    if (!app().Start(options)) return app().Finish();
    RegisterQueries();
    loop().running = true;
    engine::WebPlatform::RunMainLoop([] {
        if (app().Step()) {
            ++loop().frames;
            return true;
        }
        loop().running = false;
        app().Finish();
        return false;
    });
    return 0;
}
