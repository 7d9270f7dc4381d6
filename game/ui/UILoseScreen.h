/*
 * Gives the base button screen a fixed line of text and the OnRestart callback.
 */
#pragma once
#include "ui/UIButtonScreen.h"

class UILoseScreen : public UIButtonScreen {
public:
    std::function<void()> OnRestart;

protected:
    const char* PressedLine() const override { return "UILoseScreen : Restart!"; }
    const std::function<void()>& Callback() const override { return OnRestart; }
};
