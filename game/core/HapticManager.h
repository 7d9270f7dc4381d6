#pragma once
#include "engine/scene/Component.h"

// The one bridge to the haptics package. Every pulse is played only while the player's
// vibration setting is on, without the package's fall-back to a plain vibration.
class HapticManager : public engine::Component {
public:
    static void HapticSuperLight();   // selection
    static void HapticLight();        // light impact
    static void HapticMedium();       // medium impact
    static void HapticHeavy();        // heavy impact
    static void HapticLevelPassed();  // success
    static void HapticGameOver();     // failure
};
