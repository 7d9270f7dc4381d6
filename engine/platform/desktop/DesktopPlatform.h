#pragma once
#include <chrono>

#include "engine/platform/Platform.h"

struct GLFWwindow;

namespace engine {

// A resizable GLFW window with an OpenGL ES 3.0 context and a high-density framebuffer. The mouse
// is the primary pointer (scaled to framebuffer pixels, origin bottom left); the keyboard feeds
// Input's keys and text. Vertical sync follows Time::vSyncCount; with it off, frames are paced to
// Time::targetFrameRate (when positive).
class DesktopPlatform : public Platform {
public:
    DesktopPlatform() = default;
    ~DesktopPlatform() override;

    bool Init(const PlatformConfig& config, std::string& error) override;
    bool PollEvents(float& realElapsed) override;
    void Present() override;
    bool draws() const override { return window_ != nullptr; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    PlatformKind kind() const override { return PlatformKind::Desktop; }
    bool refusedConfig() const override { return refusedConfig_; }

    GLFWwindow* window() const { return window_; }

private:
    using Clock = std::chrono::steady_clock;

    void ApplySwapInterval();
    void PaceFrame();
    void RefreshScreen();

    GLFWwindow* window_ = nullptr;
    bool glfwStarted_ = false;
    bool refusedConfig_ = false;
    int swapInterval_ = -1;
    Clock::time_point lastPoll_{};
    Clock::time_point nextFrame_{};
    bool firstPoll_ = true;
};

}  // namespace engine
