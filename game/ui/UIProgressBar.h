#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
}

// A fill bar that can move to a new value over _updateTime; TEST runs a self-test ramp.
class UIProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> _fillImage;
    float _updateTime = 0.1f;
    bool TEST = false;
    float testValue = 0.f;

    void SetFillValue(float value);
    void UpdateProgress(float value, bool delayed);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine UpdateWithDelay(engine::Ref<engine::Image> fillImage, float value);
};
