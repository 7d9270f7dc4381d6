/*
 * Converts pointer, keyboard and preset input into one pair of axes, choosing the source anew on
 * each ProcessPointer call. A held drag wins, then a pressed key, then axes set through HoldAxes,
 * which last while axesSet_ is true. Pointer positions are mapped into the stick's own rectangle
 * with the matrix from the last layout pass, so that pass has to run before a press can land
 * correctly. Release returns both the axes and the ring to rest.
 */
#include "engine/ui/Joystick.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(Joystick, engine::Component) {
    t.Field("background", &Joystick::background);
    t.Field("handleRect", &Joystick::handleRect);
    t.Field("handleRange", &Joystick::handleRange);
    t.Field("deadZone", &Joystick::deadZone);
    t.Field("keyboard", &Joystick::keyboard);
}

void Joystick::Awake() { Prepare(); }

void Joystick::Prepare() {
    // Remembers which ring was set up, so ProcessPointer repeats this only when background
    // changes.
    preparedFor_ = background;
    if (RectTransform* bg = background.get()) {
        // The ring is placed by its offset from this rectangle's pivot, the local origin.
        if (const RectTransform* own = object().GetComponent<RectTransform>())
            bg->anchorMin = bg->anchorMax = own->pivot;
        bg->pivot = {0.5f, 0.5f};
        // The stick's own pieces never take presses: the press must reach the stick itself.
        for (Graphic* g : bg->object().GetComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    }
    // A ring swapped in during a drag is not hidden, and the drag goes on.
    if (!held_) HideRing();
}

void Joystick::OnEnable() { UiSystem::Register(*this); }

void Joystick::OnDisable() {
    Release();
    UiSystem::Unregister(*this);
}

float Joystick::RadiusLocal() const {
    const RectTransform* bg = background.get();
    const float radius = (bg ? bg->sizeDelta.x * 0.5f : 100.f) * handleRange;
    // The fallback of 1 keeps ProcessPointer from dividing by zero when the ring has no width or
    // handleRange is 0.
    return radius > 0.f ? radius : 1.f;
}

void Joystick::ProcessPointer(bool down, bool held, glm::vec2 position, bool pointerTaken) {
    if (preparedFor_ != background) Prepare();  // set up (again) once the ring is assigned
    if (const std::optional<glm::vec2>& set = Input::stick()) HoldAxes(*set);
    const RectTransform* own = object().GetComponent<RectTransform>();
    if (!own) return;
    const glm::mat3& m = own->layoutMatrix();
    // A map with determinant 0 has no inverse, so the pointer cannot be placed and the axes keep
    // their value.
    if (glm::determinant(m) == 0.f) return;
    const glm::vec2 local = Apply(glm::inverse(m), position);

    if (!held_ && down && !pointerTaken && own->layoutRect().Contains(local)) {
        held_ = true;
        originLocal_ = local;
        if (RectTransform* bg = background.get()) {
            bg->anchoredPosition = local;
            bg->object().SetActive(true);
        }
    }
    if (!held_) {
        // Letters typed into a focused text field do not steer.
        const glm::vec2 keys = keyboard && !UiSystem::focused() ? Input::KeyboardAxis() : glm::vec2(0.f);
        // Axes that were set survive frames without a key; the first key pressed replaces them.
        if (keys != glm::vec2(0.f)) axesSet_ = false;
        if (!axesSet_) axes_ = keys;
        return;
    }
    axesSet_ = false;
    if (!held) {
        Release();
        return;
    }
    const float radius = RadiusLocal();
    glm::vec2 offset = (local - originLocal_) / radius;
    const float length = glm::length(offset);
    // With radius 100, a drag of 150 to the right gives 1.5 and is cut to 1, leaving the handle at
    // 100. A drag of 5 gives 0.05: the handle still moves, but the default deadZone of 0.1 makes
    // the axes read 0.
    if (length > 1.f) offset /= length;
    if (RectTransform* h = handleRect.get()) h->anchoredPosition = offset * radius;
    axes_ = length < deadZone ? glm::vec2(0.f) : offset;
}

void Joystick::SetAxes(glm::vec2 axes) {
    Input::SetStick(axes);
    HoldAxes(axes);
}

void Joystick::HoldAxes(glm::vec2 axes) {
    // Clamps each axis separately, so (1, 1) stays as it is, whereas a drag is limited to length
    // 1.
    axes_ = glm::clamp(axes, glm::vec2(-1.f), glm::vec2(1.f));
    axesSet_ = true;
}

void Joystick::Release() {
    held_ = false;
    axes_ = {0.f, 0.f};
    HideRing();
}

void Joystick::HideRing() {
    if (RectTransform* h = handleRect.get()) h->anchoredPosition = {0.f, 0.f};
    if (RectTransform* bg = background.get()) bg->object().SetActive(false);
}

}  // namespace engine
