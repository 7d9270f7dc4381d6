#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "ui/UIButtonScreen.h"

namespace engine {
class Image;
}

// The level-won screen. When it opens it rates the level by the health the player kept (the
// stars it lights) and shows what the level's kills paid.
class UIWinScreen : public UIButtonScreen {
public:
    std::function<void()> OnNext;
    std::vector<engine::Ref<engine::Image>> stars;  // in order: the first lights for any win
    engine::Color starColor{1.f, 0.784f, 0.239f, 1.f};
    engine::Color missedStarColor{0.22f, 0.25f, 0.33f, 1.f};
    engine::Ref<engine::Text> earnedText;
    std::string earnedPrefix = "+";

    // 3 stars above two thirds of the health left, 2 above one third, 1 otherwise.
    static int StarsForHealth(float healthFraction);
    // Lights the stars and writes the earnings for a result.
    void ShowResult(int starCount, int moneyEarned);

protected:
    void OnEnable() override;
    const char* PressedLine() const override { return "UIWinScreen : Next!"; }
    const std::function<void()>& Callback() const override { return OnNext; }
};
