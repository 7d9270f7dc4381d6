/*
 * Drives one frame through the scene and the plugged-in slots, with no state of its own beyond the
 * scene reference.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

void FrameLoop::Frame(float realElapsed) {
    Time::BeginFrame(realElapsed);
    if (pollInput) pollInput();
    // The step count is taken once, before the first step; at zero, FixedUpdate and physics are
    // both skipped this frame.
    for (int steps = Time::TakeFixedSteps(); steps > 0; --steps) {
        scene_.DispatchFixedUpdate();
        if (physicsStep) physicsStep(Time::kFixedDeltaTime);
    }
    scene_.DispatchUpdate();
    scene_.RunRoutines();
    if (advanceAnimation) advanceAnimation(Time::deltaTime());
    if (advanceTweens) advanceTweens(Time::deltaTime(), Time::unscaledDeltaTime());
    scene_.DispatchLateUpdate();
    if (render) render();
    scene_.EndFrame();
    if (endOfFrame) endOfFrame();
}

}  // namespace engine
