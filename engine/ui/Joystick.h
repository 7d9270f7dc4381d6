#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The floating on-screen stick. A press inside its own rectangle that no UI element took makes
// the background ring appear centred there; dragging moves the handle, clamped to the ring
// (radius = half the background's width × handleRange). The axes are the handle offset over
// that radius, each in −1..1; offsets shorter than deadZone (a fraction of the radius) read 0.
// Releasing hides the ring and zeroes the axes. While it is not held, arrow keys and WASD drive
// the axes (when keyboard is set). The UI system runs it in the input phase, so Update code of
// the same frame reads fresh axes.
class Joystick : public Component {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handleRect;
    float handleRange = 1.f;
    float deadZone = 0.1f;
    bool keyboard = true;

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    glm::vec2 Direction() const { return axes_; }
    bool IsHeld() const { return held_; }
    // Sets the axes directly (tests, the autoplay bot); they hold until a press or a key moves
    // the stick. Each is clamped to −1..1. They pass through Input (Input::SetStick), so a
    // recording of the frame's input keeps them.
    void SetAxes(glm::vec2 axes);

    // One input phase: the pointer state and whether a UI element took the press.
    void ProcessPointer(bool down, bool held, glm::vec2 position, bool pointerTaken);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepare();
    void Release();
    void HideRing();
    void ReadKeyboard();
    void HoldAxes(glm::vec2 axes);
    float RadiusLocal() const;

    glm::vec2 axes_{0.f, 0.f};
    glm::vec2 originLocal_{0.f, 0.f};
    bool held_ = false;
    bool axesSet_ = false;
    Ref<RectTransform> preparedFor_;
};

}  // namespace engine
