#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Joystick;
}

// Reads the on-screen joystick and answers the dead-zone tests of the player controller.
// Every threshold is inclusive; with jEnabled false no test passes.
class PlayerJoystickHandler : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;
    bool jEnabled = true;

    void Init();
    float Horizontal() const;
    float Vertical() const;
    bool IsHorizontal() const;
    bool IsVertical() const;
    bool IsLadderHorizontal() const;
    bool JoystickCheck(float joystickAxis, float treshold) const;
    void SetJoystickEnbaled(bool enabled);
};
