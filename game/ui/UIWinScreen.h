#pragma once
#include "game/ui/UIButtonScreen.h"

class UIWinScreen : public UIButtonScreen {
public:
    std::function<void()> OnNext;

protected:
    const char* PressedLine() const override { return "UIWinScreen : Next!"; }
    const std::function<void()>& Callback() const override { return OnNext; }
};
