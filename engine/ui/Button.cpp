#include "engine/ui/Button.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(Button, engine::Selectable) {
    t.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
