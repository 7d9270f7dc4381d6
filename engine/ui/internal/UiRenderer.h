#pragma once

namespace engine {

class Font;
class UiDrawList;

// Draws a UI draw list over the frame with OpenGL ES 3.0: one program, one atlas texture
// (uploaded from the font), one streamed vertex and index buffer, straight alpha blending,
// pixel coordinates mapped to the viewport. Only the drawing platforms call it.
class UiRenderer {
public:
    static void Render(const UiDrawList& list, const Font& font, int viewportWidth, int viewportHeight);
    // Frees the GL objects (context teardown).
    static void Shutdown();
};

}  // namespace engine
