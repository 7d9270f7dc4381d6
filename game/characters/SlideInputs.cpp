/*
 * Polls mouse button 0 each update and, unless disabled, turns press, hold and release into OnMove
 * events.
 */
#include "characters/SlideInputs.h"

#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"

ENGINE_COMPONENT(SlideInputs, engine::Component) {
    t.Field("OnMove", &SlideInputs::OnMove);
    t.Field("inputsEnabled", &SlideInputs::inputsEnabled);
}
ENGINE_METHOD(SlideInputs, EnableInputs);

void SlideInputs::Update() {
    if (!inputsEnabled) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        _touchedPosition = engine::Input::mousePosition();
        _startTouchPosition = _touchedPosition;
    }
    // The start point is stored before this test, so the frame of the press sends a zero offset.
    if (engine::Input::GetMouseButton(0)) OnMove.Invoke(engine::Input::mousePosition() - _startTouchPosition);
    if (engine::Input::GetMouseButtonUp(0)) OnMove.Invoke(glm::vec2(0.f));
}
