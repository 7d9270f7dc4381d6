/*
 * Times a held press. The pointer-down listener added in Awake arms a flag and zeroes the timer,
 * and Update adds up frame time while the button stays down, then raises the event.
 */
#include "ui/UILongPressTrigger.h"

#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerDownTrigger.h"

void UILongPressTrigger::Awake() {
    if (auto* trigger = GetComponent<engine::PointerDownTrigger>())
        trigger->onPointerDown.AddListener(handle(), [this] {
            holding_ = true;
            held_ = 0.f;
        });
}

void UILongPressTrigger::Update() {
    if (!holding_) return;
    if (!engine::Input::GetMouseButton(0)) {
        holding_ = false;
        return;
    }
    // Real time: the gesture works while the level is paused too.
    held_ += engine::Time::unscaledDeltaTime();
    if (held_ < holdSeconds) return;
    // Disarmed before the event goes out, so one press raises it once however long it lasts.
    holding_ = false;
    onLongPress.Invoke();
}

ENGINE_COMPONENT(UILongPressTrigger, engine::Component) {
    t.Field("holdSeconds", &UILongPressTrigger::holdSeconds);
    t.Field("onLongPress", &UILongPressTrigger::onLongPress);
}
