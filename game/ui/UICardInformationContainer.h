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
    // What one pick adds, written as ValueFormat with "{0}" replaced by the boost times
    // ValueScale ("+{0}% big zombies" with scale 100 shows a chance of 0.1 as "+10% big zombies").
    engine::Ref<engine::Text> Value;
    std::string ValueFormat = "+{0}";
    float ValueScale = 1.f;
    engine::Ref<DOScaleAnim> SpawnAnim;
    engine::Ref<DOScaleAnim> DisableAnim;
    engine::Ref<::DOMultiplyScale> DOMultiplyScale;
    engine::Ref<engine::Button> Button;
    engine::Ref<DOClickHandlerAnimation> dOClickHandlerAnimation;

    // Writes the card's boost into its value label.
    void ShowValue(float boost);
    // The format with "{0}" replaced by amount: whole numbers without decimals, others with at
    // most two.
    static std::string FormatValue(const std::string& format, float amount);
};
