#pragma once
#include "core/DefaultStats.h"

// The player's movement and input tuning.
struct ControllerSettingsContainer {
    DefaultStats defaultStats;
    float LadderSpeed = 4;
    float LadderHorizontalSpeed = 1;
    // Dead zones: an axis in -1..1 counts only when its absolute value is at least this.
    float JoyStickThresholdHorizontal = 0.15f;
    float JoyStickThresholdVertical = 0.15f;
    float LadderJoyStickThresholdHorizontal = 0.6f;
    // Per frame a mesh turns this x frame time of its remaining angle towards its target.
    float RotationSpeed = 20;
    float AttackRange = 1.5f;
};
