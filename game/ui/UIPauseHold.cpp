/*
 * Polls the listed screens each frame, skipping empty references, and sets the time scale from the
 * answer.
 */
#include "ui/UIPauseHold.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

bool UIPauseHold::Holding() const {
    for (const auto& screen : screens)
        if (screen && screen->activeInHierarchy()) return true;
    return false;
}

void UIPauseHold::Update() {
    if (Holding()) {
        holding_ = true;
        engine::Time::SetTimeScale(0.f);
    } else if (holding_) {
        // Clearing the flag makes the return to 1 happen once per hold, not every frame.
        holding_ = false;
        engine::Time::SetTimeScale(1.f);
    }
}

ENGINE_COMPONENT(UIPauseHold, engine::Component) { t.Field("screens", &UIPauseHold::screens); }
