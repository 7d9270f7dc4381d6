#pragma once
#include <functional>
#include <string>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
};

// Draws the current scene from Camera::main(): the sky, opaque batches, then transparent ones
// (blob shadows, particles, faded materials), then the overlay (the UI). Everything of one
// mesh and one shader is one instanced draw call. Does nothing until Init has succeeded in a
// current GL context, so headless runs may call Render freely.
class Renderer {
public:
    // Compiles the shaders and uploads the meshes (the desktop platform does this when its window
    // opens; later calls do nothing). False with a message when a shader fails.
    static bool Init(std::string& error);
    static void Shutdown();
    static bool ready();

    // Into the default framebuffer of Screen's size; an empty screen (a minimised window) draws
    // nothing.
    static void Render();
    // Called after the world with the framebuffer size; the UI draws its list here. It starts
    // with the depth test and culling off, alpha blending on and no vertex array bound.
    static void SetOverlay(std::function<void(int fbWidth, int fbHeight)> overlay);

    static const RenderStats& stats();
};

}  // namespace engine
