/*
 * Logs the press, hides the screen, then has the game core, if there is one, restart the level.
 */
#include "ui/UIPauseScreen.h"

#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"

void UIPauseScreen::Restart() {
    engine::Log::Info("UIPauseScreen : Restart!");
    Hide();
    if (GameCore* core = GameCore::Instance()) core->RestartLevel();
}

ENGINE_COMPONENT(UIPauseScreen, UIScreen) {}
ENGINE_METHOD(UIPauseScreen, Restart);
