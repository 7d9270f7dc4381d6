/*
 * Shows and hides a screen by switching its object's active flag, and logs from the enable and
 * disable hooks. Show and Hide call neither Open nor Close.
 */
#include "ui/UIScreen.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDownTrigger.h"
#include "ui/ScreenEvents.h"

void UIScreen::OnEnable() { LogScreenActivation(*this, true); }

void UIScreen::OnDisable() { LogScreenActivation(*this, false); }

void UIScreen::Show() { object().SetActive(true); }

void UIScreen::Hide() { object().SetActive(false); }

void UIScreen::AddPointerDownTrigger(engine::Button& targetButton, std::function<void()> onDownEvent) {
    auto& trigger = targetButton.object().AddComponent<engine::PointerDownTrigger>();
    // Registered under this screen's handle, not the button's.
    trigger.onPointerDown.AddListener(handle(), std::move(onDownEvent));
}

ENGINE_ABSTRACT_COMPONENT(UIScreen, engine::Component) {}
ENGINE_METHOD(UIScreen, Open);
ENGINE_METHOD(UIScreen, Close);
ENGINE_METHOD(UIScreen, Show);
ENGINE_METHOD(UIScreen, Hide);
