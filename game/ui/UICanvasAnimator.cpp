/*
 * Initializes the animator records on Awake, then steps them in each late update with a single
 * reading of time and delta, so they all work from the same clock.
 */
#include "ui/UICanvasAnimator.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/Time.h"

void UICanvasAnimator::Awake() {
    for (UIAnimatorComponent& record : uiAnimators) record.Initialize();
}

void UICanvasAnimator::LateUpdate() {
    const double time = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    for (UIAnimatorComponent& record : uiAnimators) record.Step(time, dt);
}

ENGINE_COMPONENT(UICanvasAnimator, engine::Component) { t.Field("uiAnimators", &UICanvasAnimator::uiAnimators); }
