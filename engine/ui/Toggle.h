#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch flipped by a click. graphic (a check mark) is shown while on.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    // Sets the state; raises onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();
};

}  // namespace engine
