#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"

namespace engine {

// The browser: a WebGL2 context on the page's #canvas, its framebuffer sized to the canvas's
// CSS box at the device's pixel ratio (at most 2: phones' fill rate is the limit). The first
// finger, or the mouse's left button, is the primary pointer; a keyboard, where there is one,
// feeds Input's keys and text. While the page is hidden the frame loop and audio pause and the
// storage folder is flushed. The page reports the safe area (notch, home bar) around the canvas,
// which fills the whole screen. Haptics vibrate once the page has had its first user gesture
// (Unlock). A lost WebGL context stops the frames for good and asks for a reload.
class WebPlatform : public Platform {
public:
    static constexpr const char* kCanvas = "#canvas";
    static constexpr double kMaxPixelRatio = 2.0;

    WebPlatform() = default;
    ~WebPlatform() override;

    bool Init(const PlatformConfig& config, std::string& error) override;
    bool PollEvents(float& realElapsed) override;
    // The browser shows the frame when the animation callback returns.
    void Present() override {}
    bool draws() const override { return context_ > 0; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    PlatformKind kind() const override { return PlatformKind::Web; }

    // Calls frame from the browser's animation callback until it returns false; returns at once.
    // Displays faster than Time::targetFrameRate skip callbacks to keep to it.
    static void RunMainLoop(std::function<bool()> frame);
    // The page's first user gesture ("tap to start"): resumes audio and allows vibration.
    static void Unlock();
    static bool unlocked();
    // The page's measure of the screen's safe area around the canvas, in CSS pixels; Screen has
    // it in framebuffer pixels from the next frame on.
    static void SetSafeArea(const ScreenInsets& cssInsets);

    // Event delivery from the browser's callbacks; applied at the start of the next frame.
    void QueuePointer(bool held, glm::vec2 cssPosition);
    void QueuePointerMove(glm::vec2 cssPosition);
    void QueueKey(Key key, bool held);
    void QueueText(std::string_view utf8);
    void ScreenChanged() { screenDirty_ = true; }
    void SetHidden(bool hidden);
    void LoseContext();
    // Focus lost: keys and fingers released away from the page would otherwise stay held.
    void ReleaseAll();

    int primaryTouch = -1;  // identifier of the finger that is the primary pointer, -1: none

private:
    // One browser event between two frames; only the fields of its kind are set.
    struct QueuedEvent {
        enum class Kind { Press, Release, Move, KeyDown, KeyUp, Text } kind;
        glm::vec2 cssPosition{};
        Key key{};
        char text[5]{};  // one character of UTF-8
    };

    void Deliver(const QueuedEvent& e) const;

    void RefreshScreen();
    glm::vec2 ToFramebuffer(glm::vec2 css) const;

    int context_ = 0;
    std::vector<QueuedEvent> pending_;
    glm::vec2 cssSize_{1.f, 1.f};
    glm::vec2 cssToFramebuffer_{1.f, 1.f};
    bool screenDirty_ = true;
    bool restartClock_ = true;
    bool contextLost_ = false;
    double lastPoll_ = 0.0;
};

}  // namespace engine
