#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

// The level number label of the game screen.
class UILevelBar : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;

    void UpdateLevelText(const std::string& text);
};
