/*
 * Takes the joystick from the game UI in Init and compares its axes with thresholds from the
 * shared settings. Without a UI or a joystick both axes read 0, which fails any threshold above 0.
 */
#include "characters/PlayerJoystickHandler.h"

#include <cmath>

#include "core/ControllerSettingsContainer.h"
#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Joystick.h"
#include "ui/GameUI.h"

ENGINE_COMPONENT(PlayerJoystickHandler, engine::Component) { t.Field("jEnabled", &PlayerJoystickHandler::jEnabled); }

void PlayerJoystickHandler::Init() {
    GameUI* ui = GameUI::Instance();
    joystick = ui ? ui->joystick : engine::Ref<engine::Joystick>();
}

// The raw axis, whatever jEnabled says; only the threshold tests look at that flag.
float PlayerJoystickHandler::Horizontal() const { return joystick ? joystick->Horizontal() : 0.f; }

float PlayerJoystickHandler::Vertical() const { return joystick ? joystick->Vertical() : 0.f; }

bool PlayerJoystickHandler::IsHorizontal() const {
    return JoystickCheck(Horizontal(), GameCore::ControllerSettings().JoyStickThresholdHorizontal);
}

bool PlayerJoystickHandler::IsVertical() const {
    return JoystickCheck(Vertical(), GameCore::ControllerSettings().JoyStickThresholdVertical);
}

bool PlayerJoystickHandler::IsLadderHorizontal() const {
    return JoystickCheck(Horizontal(), GameCore::ControllerSettings().LadderJoyStickThresholdHorizontal);
}

bool PlayerJoystickHandler::JoystickCheck(float joystickAxis, float treshold) const {
    return treshold <= std::abs(joystickAxis) && jEnabled;
}

void PlayerJoystickHandler::SetJoystickEnbaled(bool enabled) {
    // Set even when there is no joystick, so the tests follow the flag either way.
    jEnabled = enabled;
    if (joystick) joystick->object().SetActive(enabled);
}
