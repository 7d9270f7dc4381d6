/*
 * Gives the base button screen a fixed line of text and the OnStart callback.
 */
#pragma once
#include "ui/UIButtonScreen.h"

class UIStartScreen : public UIButtonScreen {
public:
    std::function<void()> OnStart;

protected:
    const char* PressedLine() const override { return "UIStartScreen : Start!"; }
    const std::function<void()>& Callback() const override { return OnStart; }
};
