#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/UIAnimatorComponent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

// The entrance of a result panel: on activation it fades in, slides its button into place, pops
// its decorations in from scale 0 and keeps others spinning; on deactivation all of it resets.
class UI_WinLose_Anim : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<_UIAnimatorComponent> uiAnimators;
    std::vector<engine::Ref<engine::SceneObject>> rotateObject;
    float rotateObjectSpeed = 0.f;
    std::vector<engine::Ref<engine::RectTransform>> scaleObject;
    engine::Ref<engine::RectTransform> button;
    float buttonDuration = 0.5f;
    engine::Ease buttonEase = engine::Ease::OutBack;
    engine::Sequence animationUISequence;
    bool showNextLevelButton = true;
    engine::Sequence sequence;
    float y_pos = 0.f;

    static constexpr float kShownButtonY = -350.f;

    // The reset of a deactivation; callable directly.
    void OnDisable() override;
    // Calls action (when set) after `time` seconds of game time.
    void Invoke(std::function<void()> action, float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PopIn();
    void ResetScales();
    engine::Routine InvokeAfterTime(std::function<void()> action, float time);
};
