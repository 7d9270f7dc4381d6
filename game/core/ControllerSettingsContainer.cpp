/*
 * Registers the player's movement and input tuning by field name, with the base statistics nested
 * as one field.
 */
#include "core/ControllerSettingsContainer.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(ControllerSettingsContainer) {
    t.Field("defaultStats", &ControllerSettingsContainer::defaultStats);
    t.Field("LadderSpeed", &ControllerSettingsContainer::LadderSpeed);
    t.Field("LadderHorizontalSpeed", &ControllerSettingsContainer::LadderHorizontalSpeed);
    t.Field("JoyStickThresholdHorizontal", &ControllerSettingsContainer::JoyStickThresholdHorizontal);
    t.Field("JoyStickThresholdVertical", &ControllerSettingsContainer::JoyStickThresholdVertical);
    // By default a sideways push of 0.3 passes the ordinary dead zone of 0.15 but not this one of
    // 0.6.
    t.Field("LadderJoyStickThresholdHorizontal", &ControllerSettingsContainer::LadderJoyStickThresholdHorizontal);
    t.Field("RotationSpeed", &ControllerSettingsContainer::RotationSpeed);
    t.Field("AttackRange", &ControllerSettingsContainer::AttackRange);
}
