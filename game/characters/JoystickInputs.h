#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Joystick;
}

// Publishes the joystick as a move event: direction (length at most 1), velocity and the raw
// squared magnitude. Nothing in the game listens by default; scenes may wire it.
class JoystickInputs : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;
    engine::Event<glm::vec3, glm::vec3, float> OnMove;
    glm::vec3 _moveDirection{0.f};
    float _inputSqrMagnitude = 0.f;
    glm::vec3 _velocity{0.f};
    bool inputsEnabled = true;

    void EnableInputs(bool enable);

protected:
    void Update() override;
};
