#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The panel of the upgrade test screen: a title, a description, a price and a buy button.
class UIUpgradePanel : public engine::Component {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> iconImage;  // authored; not read
    engine::Ref<engine::Button> fillbutton;
    engine::Ref<engine::Button> button;    // authored; not read
    engine::Ref<engine::Text> buttonText;  // authored; not read
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::Image> currencyImage;  // authored; not read
    std::function<void()> OnUpgrade;

    void UpdateTitle(const std::string& title);
    void UpdateDescription(const std::string& description);
    void UpdatePrice(int value);

protected:
    void Awake() override;
};
