/*
 * Notices a newly started level by comparing the current one with the level last announced, writes
 * both texts once, then works out the alpha each frame from the time elapsed since. AuthoredName
 * and LevelNumber are static, so the level map can build its caption from them too.
 */
#include "ui/UILevelBanner.h"

#include <algorithm>
#include <cctype>

#include "core/GameCore.h"
#include "core/GameData.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "world/Level.h"

std::string UILevelBanner::AuthoredName(std::string_view rootName) {
    constexpr std::string_view prefix = "Level";
    if (!rootName.starts_with(prefix)) return "";
    size_t i = prefix.size();
    const size_t digits = i;
    while (i < rootName.size() && std::isdigit(static_cast<unsigned char>(rootName[i]))) ++i;
    // Needs at least one digit and then a space: "Level7" and "Level Up" both give an empty name.
    if (i == digits || i >= rootName.size() || rootName[i] != ' ') return "";
    return std::string(rootName.substr(i + 1));
}

int UILevelBanner::LevelNumber() {
    const GameCore* core = GameCore::Instance();
    const GameData* data = GameData::Instance();
    // A debug level overrides the saved number; without game data the number is 1.
    return core && core->DebugLevel ? core->debugLevelNumber : data ? data->Level() : 1;
}

void UILevelBanner::Begin(const Level& level) {
    if (engine::Text* t = numberText.get()) t->text = "Level " + std::to_string(LevelNumber());
    if (engine::Text* t = nameText.get()) t->text = AuthoredName(level.object().name());
    elapsed_ = 0.f;
}

void UILevelBanner::Update() {
    Level* level = Level::Instance();
    if (level && level != shownFor_.get() && level->LevelStarted()) {
        shownFor_.Reset(level);
        Begin(*level);
    }
    elapsed_ += engine::Time::deltaTime();
    // With the defaults 2.2 and 0.5, alpha is 1 up to 2.2 seconds, 0.5 at 2.45 and 0 from 2.7 on.
    const float left = showSeconds + fadeSeconds - elapsed_;
    // Out of sight while the start, settings or pause screen holds the game.
    const bool held = engine::Time::timeScale() == 0.f;
    const float alpha = shownFor_ && !held ? std::clamp(left / fadeSeconds, 0.f, 1.f) : 0.f;
    if (engine::CanvasGroup* g = group.get()) g->alpha = alpha;
}

ENGINE_COMPONENT(UILevelBanner, engine::Component) {
    t.Field("group", &UILevelBanner::group);
    t.Field("numberText", &UILevelBanner::numberText);
    t.Field("nameText", &UILevelBanner::nameText);
    t.Field("showSeconds", &UILevelBanner::showSeconds);
    t.Field("fadeSeconds", &UILevelBanner::fadeSeconds);
}
