#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DOScaleAnim;
class DOMultiplyScale;
class DOClickHandlerAnimation;

// The widgets of one upgrade card.
class UICardInformationContainer : public engine::Component {
public:
    std::string LevelText = "LVL ";
    engine::Ref<engine::Text> Level;
    engine::Ref<DOScaleAnim> SpawnAnim;
    engine::Ref<DOScaleAnim> DisableAnim;
    engine::Ref<::DOMultiplyScale> DOMultiplyScale;
    engine::Ref<engine::Button> Button;
    engine::Ref<DOClickHandlerAnimation> dOClickHandlerAnimation;
};
