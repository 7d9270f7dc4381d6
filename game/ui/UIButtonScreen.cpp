/*
 * Wires the main and background buttons of a screen to one handler, and registers it with
 * reflection along with the start, lose and in-level screens.
 */
#include "ui/UIButtonScreen.h"

#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIGameScreen.h"
#include "ui/UILoseScreen.h"
#include "ui/UIStartScreen.h"
#include "ui/UIWinScreen.h"

void UIButtonScreen::Awake() {
    for (engine::Button* b : {button.get(), backgroundButton.get()}) {
        if (!b) continue;
        // Clearing first means a press runs Pressed once for this button, whatever was attached
        // before.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(handle(), [this] { Pressed(); });
    }
}

void UIButtonScreen::Pressed() {
    engine::Log::Info(PressedLine());
    // A copy: the callback may rebuild the level and with it what installed the callback.
    if (std::function<void()> callback = Callback()) callback();
}

// Registered as abstract because PressedLine and Callback are pure virtual; the start and lose
// screens below name it as their base and add no fields.
ENGINE_ABSTRACT_COMPONENT(UIButtonScreen, UIScreen) {
    t.Field("button", &UIButtonScreen::button);
    t.Field("backgroundButton", &UIButtonScreen::backgroundButton);
    t.Field("titleRectTransform", &UIButtonScreen::titleRectTransform);
    t.Field("titleText", &UIButtonScreen::titleText);
}
ENGINE_METHOD(UIButtonScreen, Pressed);
ENGINE_COMPONENT(UIStartScreen, UIButtonScreen) {}
ENGINE_COMPONENT(UILoseScreen, UIButtonScreen) {}
ENGINE_COMPONENT(UIGameScreen, UIScreen) {}
