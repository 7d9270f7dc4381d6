#pragma once

namespace engine {

// How far in from each edge of the screen a notch, rounded corners or a home bar reach, in
// framebuffer pixels.
struct ScreenInsets {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    bool operator==(const ScreenInsets&) const = default;
};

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

    // The edges the device covers (none on the desktop); the UI's SafeArea keeps clear of them.
    static const ScreenInsets& safeAreaInsets();
    // Negative insets count as 0.
    static void SetSafeAreaInsets(const ScreenInsets& insets);
};

}  // namespace engine
