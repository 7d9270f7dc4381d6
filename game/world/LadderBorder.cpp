/*
 * Implements what the two end markers of a ladder share, namely height, vertical distance and the
 * copying of settings. The base Init copies the two deltas, and each border's override calls it
 * and then adds its own enter and exit fractions.
 */
#include "world/LadderBorder.h"

#include <cmath>

#include "core/LadderSettingsContainer.h"
#include "engine/assets/Reflect.h"
#include "world/LadderBottomBorder.h"
#include "world/LadderTopBorder.h"

ENGINE_ABSTRACT_COMPONENT(LadderBorder, engine::Component) {}
ENGINE_COMPONENT(LadderTopBorder, LadderBorder) {}
ENGINE_COMPONENT(LadderBottomBorder, LadderBorder) {}

float LadderBorder::VeritacalPosition() const { return object().position().y; }

void LadderBorder::Init(const LadderSettingsContainer& ladderSettings) {
    settings = &ladderSettings;
    enterDelta_ = ladderSettings.EnteringDelta;
    exitDelta_ = ladderSettings.ExitingDelta;
}

// Ignores x and z: a target at height 3 is 2 away from a border at height 5, however far to the
// side it stands.
float LadderBorder::GetVerticalDistanceToBorder(const glm::vec3& targetPosition) const {
    return std::fabs(targetPosition.y - VeritacalPosition());
}

void LadderTopBorder::Init(const LadderSettingsContainer& ladderSettings) {
    LadderBorder::Init(ladderSettings);
    _enterPosition = ladderSettings.EnteringTopBorder;
    _exitPosition = ladderSettings.ExitingTopBorder;
}

void LadderBottomBorder::Init(const LadderSettingsContainer& ladderSettings) {
    LadderBorder::Init(ladderSettings);
    _enterPosition = ladderSettings.EnteringBottomBorder;
    _exitPosition = ladderSettings.ExitingBottomBorder;
}
