#pragma once
#include "characters/Controller.h"

class PlayerJoystickHandler;

// Steers the player from the joystick: walks on floors, climbs onto, along and off ladders.
class PlayerController : public Controller {
public:
    engine::Ref<PlayerJoystickHandler> playerJoystick;

    void Init();
    void Moving() override;
    void OnFloorMove() override;
    void OnLadderMove() override;
    float GetOnFloorSpeed() override;
    float GetOnLadderHorizontalSpeed() override;
    float GetOnLadderSpeed() override;
};
