#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// The developer overlay: steps the stored level and the display gamma, sets the money.
class UICheatPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> levelPrevButton;
    engine::Ref<engine::Button> levelNextButton;
    engine::Ref<engine::Text> gammaText;
    engine::Ref<engine::Button> gammaPrevButton;
    engine::Ref<engine::Button> gammaNextButton;
    engine::Ref<engine::InputField> moneyInputField;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Toggle> toggle;

    // Shows the overlay when hidden, hides it when shown.
    void Open();
    void PrevLevel();
    void NextLevel();
    void PrevGamma();
    void NextGamma();
    void OnMoneyInput(const std::string& text);
    void SliderChanged(float) {}
    void ToggleChanged(bool) {}

    // A decimal 32-bit integer with optional sign and surrounding white space, else nothing.
    static std::optional<int> ParseInt32(std::string_view text);

protected:
    void Awake() override;

private:
    void ShowLevel();
};
