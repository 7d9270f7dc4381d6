#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Fires onClick when a press that began on it is released over it, while interactable.
class Button : public Selectable {
public:
    Event<> onClick;
    // Fires after any button's onClick: one place for a click sound across every screen.
    static Event<>& AnyClick();

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine
