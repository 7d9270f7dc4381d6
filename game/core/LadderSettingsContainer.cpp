/*
 * Binds each ladder setting to a text key for the engine's reflection. The keys are plain strings,
 * so renaming a member does not rename its key. A default-constructed struct starts from the
 * header's values, such as 0.1 for EnteringExitingTime.
 */
#include "core/LadderSettingsContainer.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(LadderSettingsContainer) {
    t.Field("EnteringExitingTime", &LadderSettingsContainer::EnteringExitingTime);
    t.Field("EnteringTopBorder", &LadderSettingsContainer::EnteringTopBorder);
    t.Field("EnteringBottomBorder", &LadderSettingsContainer::EnteringBottomBorder);
    t.Field("EnteringDelta", &LadderSettingsContainer::EnteringDelta);
    t.Field("ExitingBottomBorder", &LadderSettingsContainer::ExitingBottomBorder);
    t.Field("ExitingTopBorder", &LadderSettingsContainer::ExitingTopBorder);
    t.Field("ExitingDelta", &LadderSettingsContainer::ExitingDelta);
    t.Field("DistanceHorizontalToLeave", &LadderSettingsContainer::DistanceHorizontalToLeave);
}
