#pragma once

namespace engine {

// The drawable area in framebuffer pixels and its density. Set by the platform every frame;
// headless runs keep the size they were started with.
class Screen {
public:
    static constexpr float kDefaultDpi = 160.f;

    static int width();
    static int height();
    static float dpi();
    // Framebuffer pixels per window unit (2 on a high-density display), for pointer scaling.
    static float pixelRatio();

    static void Set(int width, int height, float dpi = kDefaultDpi, float pixelRatio = 1.f);
};

}  // namespace engine
