/*
 * Each frame reads the stick into a vector on the ground plane, caps its length and fires OnMove.
 * With inputs disabled or no stick nothing is fired and the stored values stay as they were.
 */
#include "characters/JoystickInputs.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/Reflect.h"
#include "engine/ui/Joystick.h"

ENGINE_COMPONENT(JoystickInputs, engine::Component) {
    t.Field("joystick", &JoystickInputs::joystick);
    t.Field("OnMove", &JoystickInputs::OnMove);
    t.Field("inputsEnabled", &JoystickInputs::inputsEnabled);
}
ENGINE_METHOD(JoystickInputs, EnableInputs);

void JoystickInputs::EnableInputs(bool enable) {
    if (joystick) joystick->object().SetActive(enable);
    inputsEnabled = enable;
}

void JoystickInputs::Update() {
    if (!inputsEnabled || !joystick) return;
    _moveDirection = glm::vec3(joystick->Horizontal(), 0.f, joystick->Vertical());
    _inputSqrMagnitude = glm::dot(_moveDirection, _moveDirection);
    // Scales down only beyond the unit circle, so a gentle push keeps its strength: (1, 0, 1) has
    // squared length 2 and becomes about (0.71, 0, 0.71), while listeners still get the raw 2.
    if (_inputSqrMagnitude > 1.f) _moveDirection /= std::sqrt(_inputSqrMagnitude);
    _velocity = glm::vec3(_moveDirection.x, 0.f, _moveDirection.z);
    OnMove.Invoke(_moveDirection, _velocity, _inputSqrMagnitude);
}
