#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class Level;

// The banner over the start of every level: "Level N" (the number the level bar shows) and the
// level's authored name. It stands for showSeconds of play, then fades out over fadeSeconds;
// the clock it reads is the game's, so it waits while the start screen holds the level.
class UILevelBanner : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Text> nameText;
    float showSeconds = 2.2f;
    float fadeSeconds = 0.5f;

    // The name a level root carries after its "LevelNN " prefix ("Level01 First Bite" gives
    // "First Bite"); empty when the root is not named that way.
    static std::string AuthoredName(std::string_view rootName);
    // The number of the level being built or played, as the level bar shows it.
    static int LevelNumber();

protected:
    void Update() override;

private:
    void Begin(const Level& level);

    engine::Ref<Level> shownFor_;
    float elapsed_ = 0.f;
};
