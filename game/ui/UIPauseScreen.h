#pragma once
#include "ui/UIScreen.h"

// The pause screen, opened by the HUD's pause button; the game clock stands while it is shown
// (UIPauseHold). Resume hides it (wired in the authored scene); restart rebuilds the level
// through the level cycle's own restart, so the new start counts as an attempt like a retry.
class UIPauseScreen : public UIScreen {
public:
    void Restart();
};
