#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;
class Joystick;
class SceneObject;

// Runs the UI each frame. Process() belongs in the input phase, right after the platform polled
// the pointer: it lays out every enabled canvas, hit-tests the pointer against the active
// raycast-target graphics (screen canvases only, highest sortingOrder first, within a canvas
// the last drawn first; a canvas group that does not block raycasts lets presses through),
// dispatches press, drag, release and click to pointer targets, and then runs the joysticks,
// which start only on presses no UI element took. BuildDrawList() lays out again (after the
// frame's updates and tweens) and fills the frame's triangles: world canvases first, then screen
// canvases by sortingOrder, each tree in hierarchy order.
class UiSystem {
public:
    // The input phase with the platform's pointer (Input) and screen size.
    static void Process();
    // The same with the pointer given; tests and bots that bypass Input use it.
    static void ProcessPointer(bool held, glm::vec2 position);

    // True from a press that hit a UI element until its release: the joystick ignores it.
    static bool PointerTaken();
    // The top-most raycast-target graphic under a screen point, or null (uses the last layout).
    static Graphic* Raycast(glm::vec2 screenPoint);

    // Lays out every canvas for the current screen.
    static void UpdateLayout();
    static const UiDrawList& BuildDrawList();
    // Builds the draw list and hands it to the GL renderer: the renderer's overlay hook. A size
    // of 0 means the Screen's.
    static void Draw(int framebufferWidth = 0, int framebufferHeight = 0);

    // For tests and the autoplay bot: the screen centre of a UI object; the first active object
    // of that name below a screen canvas (world canvases take no taps); and a tap on it: the
    // pointer is pressed at its centre now (through Input) and released one frame later. False
    // when no such object is shown.
    static glm::vec2 ScreenCenterOf(SceneObject& object);
    static SceneObject* FindByName(std::string_view name);
    static bool PressByName(std::string_view name);

    // Screen size in pixels: the platform's unless overridden (tests).
    static glm::vec2 screenSize();
    static void SetScreenSizeOverride(glm::vec2 size);  // (0,0) clears it

    // Keyboard focus (input fields).
    static InputField* focused();
    static void SetFocus(InputField* field);

    // Registration by the components themselves.
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void Register(Joystick& joystick);
    static void Unregister(Joystick& joystick);
};

}  // namespace engine
