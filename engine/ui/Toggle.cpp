/*
 * Keeps an on/off state and enables or disables a graphic to match it, with clicks and SetIsOn
 * going through the same path.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(Toggle, engine::Selectable) {
    t.Field("isOn", &Toggle::isOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    // Setting the present state again raises no event.
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    // Listeners run after the state and graphic are updated.
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

}  // namespace engine
