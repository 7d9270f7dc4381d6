/*
 * Sets an image's fill amount, either at once or through a routine that moves it there frame by
 * frame.
 */
#include "ui/UIProgressBar.h"

#include <glm/common.hpp>

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

void UIProgressBar::SetFillValue(float value) {
    if (engine::Image* fill = _fillImage.get()) fill->fillAmount = value;
}

void UIProgressBar::UpdateProgress(float value, bool delayed) {
    // A zero duration or an inactive object takes the direct path, so the value still lands.
    if (delayed && _updateTime > 0.f && object().activeInHierarchy()) StartRoutine(UpdateWithDelay(_fillImage, value));
    else SetFillValue(value);
}

engine::Routine UIProgressBar::UpdateWithDelay(engine::Ref<engine::Image> fillImage, float value) {
    if (!fillImage) co_return;
    const float start = fillImage->fillAmount;
    for (float elapsed = 0.f; elapsed < _updateTime; elapsed += engine::Time::deltaTime()) {
        // The image can go away while the routine waits for the next frame, so it is checked again
        // on each pass.
        if (!fillImage) co_return;
        // From 0.2 to 0.6 over 0.1 s, the fill at 0.05 s is 0.4.
        fillImage->fillAmount = glm::mix(start, value, elapsed / _updateTime);
        co_await engine::NextFrame{};
    }
    // The loop ends before writing a ratio of 1, so the exact target is set here.
    if (fillImage) fillImage->fillAmount = value;
}

void UIProgressBar::Start() { SetFillValue(0.f); }

void UIProgressBar::LateUpdate() {
    if (!TEST) return;
    testValue += 0.5f * engine::Time::deltaTime();
    if (testValue > 1.f) testValue = 0.f;
    UpdateProgress(testValue, true);
}

ENGINE_COMPONENT(UIProgressBar, engine::Component) {
    t.Field("_fillImage", &UIProgressBar::_fillImage);
    t.Field("_updateTime", &UIProgressBar::_updateTime);
    t.Field("TEST", &UIProgressBar::TEST);
    t.Field("testValue", &UIProgressBar::testValue);
}
