#pragma once
#include <memory>
#include <string>

namespace engine {

// What the platform opens at start-up. The vertical-sync setting here is only the first value:
// afterwards the platform follows Time::vSyncCount (and Time::targetFrameRate when it is 0).
struct PlatformConfig {
    int width = 540;
    int height = 960;
    std::string title = "Horde Rise";
    int vSyncCount = 1;
};

enum class PlatformKind { Headless, Desktop, Web };

// The window (or its absence), the events that feed Input and Screen, and presenting frames.
// One frame of the application:
//     float dt;
//     while (platform->PollEvents(dt)) { loop.Frame(dt); platform->Present(); }
class Platform {
public:
    virtual ~Platform() = default;

    // Opens the window and the GL context (desktop) or just sets the screen (headless). On
    // failure returns false with a message in error; the caller may fall back to headless,
    // unless refusedConfig() says the request itself was wrong.
    virtual bool Init(const PlatformConfig& config, std::string& error) = 0;
    // After a failed Init: the configuration was refused (a window larger than the screen), as
    // opposed to the platform being unavailable. Falling back would hide the caller's mistake.
    virtual bool refusedConfig() const { return false; }
    // Starts a frame: rolls Input's edges, delivers the pending events to Input and Screen, and
    // gives the real time since the previous call (waiting first when frame pacing asks for it).
    // False once the window has been asked to close.
    virtual bool PollEvents(float& realElapsed) = 0;
    // Shows the frame just rendered.
    virtual void Present() = 0;
    // Whether frames are drawn (a GL context is current); the renderer does nothing otherwise.
    virtual bool draws() const = 0;
    // Writes the frame just rendered (call after the frame, before Present) as a PNG.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

    virtual PlatformKind kind() const = 0;

    // The backend of that kind, not yet initialised; null where this build has none.
    static std::unique_ptr<Platform> Create(PlatformKind kind);
};

}  // namespace engine
