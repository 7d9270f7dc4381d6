#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "ui/UIAnimatorComponent.h"

// Runs its records' formulas after every frame's updates, in list order.
class UICanvasAnimator : public engine::Component {
public:
    std::vector<UIAnimatorComponent> uiAnimators;

protected:
    void Awake() override;
    void LateUpdate() override;
};
