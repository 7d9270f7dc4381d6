/*
 * Tracks the pressed state and derives the target graphic's tint from it and from IsInteractable.
 * Pointer events and OnDisable retint at once, while LateUpdate repeats it to catch changes to
 * interactable or to a canvas group.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_ABSTRACT_COMPONENT(Selectable, engine::PointerTarget) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
        // The canvas object's own group still counts, as it was tested just above; groups beyond
        // that canvas do not.
        if (o->GetComponent<Canvas>()) break;
    }
    return true;
}

void Selectable::Awake() { ApplyTint(); }

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    // A widget disabled in mid-press must not look pressed when it returns.
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
    // Resolved on use: code may add the graphic after the selectable.
    if (!targetGraphic) targetGraphic.Reset(object().GetComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Tested first, so the disabled look wins over the pressed one.
    if (!IsInteractable()) g->SetTint(disabledColor);
    else if (pressed_) g->SetTint(pressedColor);
    else g->SetTint(Color::White());
}

}  // namespace engine
