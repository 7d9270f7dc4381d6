#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// A widget that can be pressed: interactable (and every canvas group above it interactable),
// with a tinted target graphic for its pressed and disabled looks. The target graphic defaults
// to the graphic on its own object.
class Selectable : public PointerTarget {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable and not switched off by a canvas group above.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    bool AcceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;  // keeps the tint in step with interactable

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace engine
