/*
 * Sells a test upgrade for money. Opening the screen works out the price from the stored parameter
 * and shows it, and a click on the panel runs TryUpgrade, which checks the money, pays, raises the
 * parameter and refreshes the panel for the next price.
 */
#include "ui/UIUpgradeScreen.h"

#include "core/GameData.h"
#include "core/HapticManager.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/GameUI.h"
#include "ui/UIResourceBar.h"
#include "ui/UIUpgradePanel.h"

int UIUpgradeScreen::PriceFor(int testParameter) {
    const double p = testParameter;
    // The price grows with the square: 30 at 0, 35 at 1, 50 at 2, 75 at 3.
    return static_cast<int>(5.0 * p * p + 30.0);
}

void UIUpgradeScreen::Awake() {
    if (UIUpgradePanel* panel = testUpgradePanel.get()) panel->OnUpgrade = [this] { TryUpgrade(); };
}

void UIUpgradeScreen::Open() { Refresh(); }

void UIUpgradeScreen::Refresh() {
    const GameData* data = GameData::Instance();
    const int p = data ? data->TestParameter : 0;
    testPrice = PriceFor(p);
    if (UIUpgradePanel* panel = testUpgradePanel.get()) {
        // The parameter counts from 0 and the label from 1.
        panel->UpdateDescription("level " + std::to_string(p + 1));
        panel->UpdatePrice(testPrice);
    }
}

void UIUpgradeScreen::TryUpgrade() {
    GameData* data = GameData::Instance();
    // Having exactly the price is enough. A missing data record is answered like too little money.
    if (!data || data->Money() < testPrice) {
        Feedback(false);
        return;
    }
    HapticManager::HapticLight();
    Feedback(true);
    ++data->TestParameter;
    // testPrice is still the price that was shown and checked; Refresh replaces it only at the
    // end.
    data->SetMoney(data->Money() - testPrice);
    if (GameUI* ui = GameUI::Instance())
        if (UIResourceBar* bar = ui->MoneyBar.get()) bar->UpdateAmount(data->Money());
    Refresh();
}

void UIUpgradeScreen::Feedback(bool success) {
    UIUpgradePanel* panel = testUpgradePanel.get();
    if (!panel) return;
    engine::SceneObject& target = panel->object();
    if (buttonFeedback) {
        if (success) target.SetLocalScale(glm::vec3(1.f));
        else target.SetLocalEulerAngles(glm::vec3(0.f));
        buttonFeedback.Kill();
    }
    // A purchase punches the panel's scale, a refusal its rotation about z.
    engine::Tween punch = success ? engine::DOPunchScale(target, {0.1f, 0.1f, 1.f}, 0.15f, 10, 1.f)
                                  : engine::DOPunchRotation(target, {0.f, 0.f, 5.f}, 0.15f, 10, 1.f);
    punch.SetEase(engine::Ease::OutBounce);
    buttonFeedback = engine::Tweens::Sequence();
    buttonFeedback.Append(punch).SetUpdate(true);
}

ENGINE_COMPONENT(UIUpgradeScreen, UIScreen) { t.Field("testUpgradePanel", &UIUpgradeScreen::testUpgradePanel); }
