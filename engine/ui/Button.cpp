/*
 * Turns a click on an interactable button into two notifications: its own onClick first, then the
 * event shared by all buttons through the current Runtime's state.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Reflect.h"
#include "engine/runtime/Runtime.h"

namespace engine {

ENGINE_COMPONENT(Button, engine::Selectable) { t.Field("onClick", &Button::onClick); }

namespace {
struct AnyClickEvent {
    Event<> clicks;
};
}  // namespace

Event<>& Button::AnyClick() { return Runtime::Current().State<AnyClickEvent>().clicks; }

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
    AnyClick().Invoke();
}

}  // namespace engine
