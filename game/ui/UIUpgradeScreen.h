#pragma once
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/UIScreen.h"

class UIUpgradePanel;

// A self-contained test of buying an upgrade for money, with success and failure feedback.
class UIUpgradeScreen : public UIScreen {
public:
    engine::Ref<UIUpgradePanel> testUpgradePanel;
    int testPrice = 0;
    engine::Sequence buttonFeedback;

    void Open() override;
    // The price for a test level: 5 p² + 30, truncated.
    static int PriceFor(int testParameter);

protected:
    void Awake() override;

private:
    void Refresh();
    void TryUpgrade();
    void Feedback(bool success);
};
