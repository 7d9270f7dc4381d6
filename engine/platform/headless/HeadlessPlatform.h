#pragma once
#include "engine/platform/Platform.h"

namespace engine {

// No window and no GPU: a fixed 1/60 s per frame, input only through injection, nothing drawn.
// Never touches GLFW or GL.
class HeadlessPlatform : public Platform {
public:
    static constexpr float kFrameTime = 1.f / 60.f;

    bool Init(const PlatformConfig& config, std::string& error) override;
    bool PollEvents(float& realElapsed) override;
    void Present() override {}
    bool draws() const override { return false; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    PlatformKind kind() const override { return PlatformKind::Headless; }

    // Ends the run at the next PollEvents (the bot, signals).
    void RequestClose() { closeRequested_ = true; }

private:
    bool closeRequested_ = false;
};

}  // namespace engine
