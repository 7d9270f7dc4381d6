#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// Raises onPointerDown when a press lands on its object's graphic (or a child's).
class PointerDownTrigger : public PointerTarget {
public:
    Event<> onPointerDown;
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
};

}  // namespace engine
