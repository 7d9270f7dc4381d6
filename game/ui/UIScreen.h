#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// The base of every screen. Screens are shown and hidden by their object's active flag; each
// activation and deactivation is written to the event log as kind "screen".
class UIScreen : public engine::Component {
public:
    virtual void Open() {}
    virtual void Close() {}
    // For buttons wired in the authored scene: activate or deactivate the screen's object.
    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Adds a pointer-down trigger to the button's object that calls onDownEvent on every press.
    void AddPointerDownTrigger(engine::Button& targetButton, std::function<void()> onDownEvent);
};
