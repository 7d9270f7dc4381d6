#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// An end-of-flow screen with a main button and a full-screen background button that do the same:
// log the screen's line, then run its installed callback.
class UIButtonScreen : public UIScreen {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> backgroundButton;
    engine::Ref<engine::RectTransform> titleRectTransform;  // authored; not read
    engine::Ref<engine::Text> titleText;                    // authored; not read

    // What a press on either button does.
    void Pressed();

protected:
    void Awake() override;
    virtual const char* PressedLine() const = 0;
    virtual const std::function<void()>& Callback() const = 0;
};
