/*
 * Sets the frame pacing once, when the component wakes up.
 */
#include "core/MainCore.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/Time.h"

void MainCore::Awake() {
    engine::Time::SetTargetFrameRate(60);
    engine::Time::SetVSyncCount(-1);
}

ENGINE_COMPONENT(MainCore, engine::Component) {}
