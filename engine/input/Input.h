#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"

namespace engine {

// The primary pointer (the mouse's left button or the first touch) and the keyboard, as seen by
// this frame. Platforms, tests and the bot inject state; the frame's edges (pressed, released)
// stay readable until the next BeginFrame. A press and a release between two frames both show:
// GetMouseButtonDown and GetMouseButtonUp are true in the same frame while GetMouseButton is false.
// Positions are framebuffer pixels with the origin at the bottom left.
class Input {
public:
    // Only button 0 (the primary pointer) exists; other buttons read as never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& inputString();
    // Arrow keys and WASD as axes in -1..1 (x right, y up); zero when none is held.
    static glm::vec2 KeyboardAxis();
    // Stick axes a program set this frame (the autoplay bot, a replay) for the on-screen
    // joysticks, which take them in the input phase as Joystick::SetAxes does; none after
    // BeginFrame. Part of the frame's input, so a recording keeps them.
    static const std::optional<glm::vec2>& stick();

    // Injection. Rolls the edges of the previous frame: call once at the start of each frame,
    // before the platform's events of that frame.
    static void BeginFrame();
    static void SetPointer(bool held, glm::vec2 position);
    static void SetPointerPosition(glm::vec2 position);
    static void SetKey(Key key, bool held);
    static void AddText(std::string_view utf8);
    static void SetStick(glm::vec2 axes);
    // Releases everything without edges (focus lost, tests).
    static void Reset();
};

}  // namespace engine
