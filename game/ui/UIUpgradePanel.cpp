/*
 * Fills the panel's texts on request and passes a click on the fill button to OnUpgrade. It holds
 * no price or level of its own: the owner pushes new values in and decides what a click does.
 */
#include "ui/UIUpgradePanel.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIUpgradePanel::Awake() {
    if (engine::Button* b = fillbutton.get())
        b->onClick.AddListener(handle(), [this] {
            // Read at the moment of the click, so the owner may set or replace it after Awake. The
            // test matters because calling an empty std::function throws.
            if (OnUpgrade) OnUpgrade();
        });
}

void UIUpgradePanel::UpdateTitle(const std::string& title) {
    if (engine::Text* label = titleText.get()) label->text = title;
}

void UIUpgradePanel::UpdateDescription(const std::string& description) {
    if (engine::Text* label = descriptionText.get()) label->text = description;
}

// The price is shown as a plain decimal; whether it can be paid is not looked at here.
void UIUpgradePanel::UpdatePrice(int value) {
    if (engine::Text* label = currencyText.get()) label->text = std::to_string(value);
}

ENGINE_COMPONENT(UIUpgradePanel, engine::Component) {
    t.Field("titleText", &UIUpgradePanel::titleText);
    t.Field("descriptionText", &UIUpgradePanel::descriptionText);
    t.Field("iconImage", &UIUpgradePanel::iconImage);
    t.Field("fillbutton", &UIUpgradePanel::fillbutton);
    t.Field("button", &UIUpgradePanel::button);
    t.Field("buttonText", &UIUpgradePanel::buttonText);
    t.Field("currencyText", &UIUpgradePanel::currencyText);
    t.Field("currencyImage", &UIUpgradePanel::currencyImage);
}
