#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

// An on/off switch on a toggle: the handle slides between its authored (off) position and the
// mirrored one (on), with the background and handle colours following.
class SwitchToggle : public engine::Component {
public:
    engine::Ref<engine::RectTransform> uiHandleRectTransform;
    engine::Color backgroundActiveColor{0.30f, 0.78f, 0.36f, 1.f};
    engine::Color handleActiveColor = engine::Color::White();
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handleImage;
    engine::Color backgroundDefaultColor;
    engine::Color handleDefaultColor;
    engine::Ref<engine::Toggle> toggle;
    glm::vec2 handlePosition{0.f, 0.f};
    bool isRunning = false;
    std::function<void(bool)> OnToggleSwitch;
    bool initialized = false;

    // Shows a stored state: flips the toggle (which runs the switch handling when it changes),
    // then puts handle and background at their final look at once.
    void SetState(bool isOn);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnSwitch(bool on);
    glm::vec2 HandleTarget(bool on) const { return on ? -handlePosition : handlePosition; }
    int listener_ = 0;
};
