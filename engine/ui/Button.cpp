#include "engine/ui/Button.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(Button, engine::Selectable) {
    t.Field("onClick", &Button::onClick);
}

Event<>& Button::AnyClick() {
    static Event<> clicks;
    return clicks;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
    AnyClick().Invoke();
}

}  // namespace engine
