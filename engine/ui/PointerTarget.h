#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
    glm::vec2 position;       // screen pixels, origin bottom-left
    glm::vec2 pressPosition;  // where the press began
};

// A component that receives the pointer. A press goes to the nearest object, from the top-most
// graphic hit up through its parents, that has enabled PointerTargets, and to each of them that
// accepts it; they then get the drags, the release, and a click when the release is over that
// object again.
class PointerTarget : public Component {
public:
    // Whether it reacts now; one that does not still keeps the press from everything below.
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace engine
