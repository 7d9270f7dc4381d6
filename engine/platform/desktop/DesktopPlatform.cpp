/*
 * Runs the game in a GLFW window with an OpenGL ES context. Init opens the window, installs the
 * callbacks and starts the renderer; after that each PollEvents rolls Input, paces the frame and
 * lets GLFW run the callbacks, which write straight into Input. Present then swaps the buffers.
 * Time is the shared source of the vertical-sync and frame-rate settings, read again every frame,
 * and Screen is refreshed after the events so that it matches the window about to be drawn.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <thread>

#include <GLFW/glfw3.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Screenshot.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Holds the latest GLFW message between the callback, which has no platform pointer, and Init,
// which puts it in its error text.
std::string& lastGlfwError() {
    static std::string e;
    return e;
}

void OnGlfwError(int code, const char* description) {
    lastGlfwError() =
        std::string(description ? description : "unknown error") + " (GLFW error " + std::to_string(code) + ")";
}

// Letters and digits are mapped by offset, so Key::A to Z and Key::Digit0 to 9 must stay
// contiguous and in order: GLFW_KEY_C is 2 past GLFW_KEY_A and becomes Key::A + 2. On false, key
// is left unwritten.
bool MapKey(int glfwKey, Key& key) {
    if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) {
        key = static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
        return true;
    }
    if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9) {
        key = static_cast<Key>(static_cast<int>(Key::Digit0) + (glfwKey - GLFW_KEY_0));
        return true;
    }
    switch (glfwKey) {
        case GLFW_KEY_LEFT: key = Key::Left; return true;
        case GLFW_KEY_RIGHT: key = Key::Right; return true;
        case GLFW_KEY_UP: key = Key::Up; return true;
        case GLFW_KEY_DOWN: key = Key::Down; return true;
        case GLFW_KEY_SPACE: key = Key::Space; return true;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER: key = Key::Enter; return true;
        case GLFW_KEY_ESCAPE: key = Key::Escape; return true;
        case GLFW_KEY_BACKSPACE: key = Key::Backspace; return true;
        case GLFW_KEY_TAB: key = Key::Tab; return true;
        case GLFW_KEY_DELETE: key = Key::Delete; return true;
        case GLFW_KEY_LEFT_SHIFT: key = Key::LeftShift; return true;
        case GLFW_KEY_RIGHT_SHIFT: key = Key::RightShift; return true;
        default: return false;
    }
}

// Encodes one code point in one to four bytes, the lead byte carrying the top bits and each
// following byte six more. U+00E9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
// Values of 0x110000 and up append nothing.
void AppendUtf8(std::string& out, unsigned int cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Window coordinates (origin top left) to framebuffer pixels (origin bottom left).
glm::vec2 ToFramebuffer(GLFWwindow* window, double x, double y) {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(window, &ww, &wh);
    glfwGetFramebufferSize(window, &fw, &fh);
    // Guards the divisions below when the window has no size.
    if (ww <= 0 || wh <= 0) return {0.f, 0.f};
    // The two sizes differ on high-density displays. With a 540x960 window and a 1080x1920
    // framebuffer both scales are 2, so the point (100, 60) becomes (200, (960 - 60) * 2) = (200,
    // 1800).
    const double sx = static_cast<double>(fw) / ww, sy = static_cast<double>(fh) / wh;
    return {static_cast<float>(x * sx), static_cast<float>((wh - y) * sy)};
}

void OnMouseButton(GLFWwindow* window, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || action == GLFW_REPEAT) return;
    double x = 0, y = 0;
    // GLFW's button callback carries no position, so it is asked for here and the press lands
    // where the cursor is.
    glfwGetCursorPos(window, &x, &y);
    Input::SetPointer(action == GLFW_PRESS, ToFramebuffer(window, x, y));
}

void OnCursor(GLFWwindow* window, double x, double y) { Input::SetPointerPosition(ToFramebuffer(window, x, y)); }

void OnKey(GLFWwindow*, int glfwKey, int, int action, int) {
    Key key;
    // The order of the tests matters: key has no value until MapKey returns true. Repeats are
    // dropped because Input is told of changes between held and released.
    if (action != GLFW_REPEAT && MapKey(glfwKey, key)) Input::SetKey(key, action == GLFW_PRESS);
}

void OnChar(GLFWwindow*, unsigned int codepoint) {
    std::string utf8;
    AppendUtf8(utf8, codepoint);
    Input::AddText(utf8);
}

void OnFocus(GLFWwindow*, int focused) {
    // Keys and buttons released while the window is away would otherwise stay held.
    if (!focused) Input::Reset();
}

}  // namespace

// The renderer is shut down while its context is still current, then the window goes, then GLFW
// itself. glfwTerminate has its own flag because GLFW may have started without a window ever
// opening.
DesktopPlatform::~DesktopPlatform() {
    if (window_) {
        glfwMakeContextCurrent(window_);
        Renderer::Shutdown();
        glfwDestroyWindow(window_);
    }
    if (glfwStarted_) glfwTerminate();
}

bool DesktopPlatform::Init(const PlatformConfig& config, std::string& error) {
    // Set before glfwInit, which GLFW allows, so that a failure to start already leaves its reason
    // in lastGlfwError.
    glfwSetErrorCallback(OnGlfwError);
    if (!glfwInit()) {
        error = "desktop platform: no display (" + lastGlfwError() +
                "); set DISPLAY, run under xvfb-run, or use the headless platform";
        return false;
    }
    // From here on the destructor must terminate GLFW, even if a later step fails.
    glfwStarted_ = true;
    // Hints affect windows created after them, so they all come before glfwCreateWindow.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_COCOA_RETINA_FRAMEBUFFER, GLFW_TRUE);
    // A width or height that is not positive takes the default of PlatformConfig, each on its own:
    // 0x800 opens as 540x800.
    const int width = config.width > 0 ? config.width : PlatformConfig{}.width;
    const int height = config.height > 0 ? config.height : PlatformConfig{}.height;
    // A window past the screen cannot be shown whole, and past the window system's limits it
    // ends the process with a protocol error: refuse it while it can still be said.
    if (const GLFWvidmode* screen = glfwGetVideoMode(glfwGetPrimaryMonitor());
        screen && (width > screen->width || height > screen->height)) {
        // Tells the caller, through refusedConfig(), that the request was at fault and not the
        // display.
        refusedConfig_ = true;
        error = "desktop platform: a window of " + std::to_string(width) + "x" + std::to_string(height) +
                " does not fit the screen (" + std::to_string(screen->width) + "x" + std::to_string(screen->height) +
                ")";
        return false;
    }
    window_ = glfwCreateWindow(width, height, config.title.c_str(), nullptr, nullptr);
    if (!window_) {
        error = "desktop platform: could not open an OpenGL ES 3.0 window (" + lastGlfwError() + ")";
        return false;
    }
    // The swap interval, the renderer and glGetString below all act on the current context, so
    // this comes before them.
    glfwMakeContextCurrent(window_);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetCursorPosCallback(window_, OnCursor);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetCharCallback(window_, OnChar);
    glfwSetWindowFocusCallback(window_, OnFocus);

    // ApplySwapInterval reads the value back from Time, so it has to be stored first.
    Time::SetVSyncCount(config.vSyncCount);
    ApplySwapInterval();
    RefreshScreen();
    std::string renderError;
    if (!Renderer::Init(renderError)) {
        error = "desktop platform: renderer: " + renderError;
        // Clearing window_ makes draws() false and keeps the destructor from shutting down a
        // renderer that did not start.
        glfwDestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("desktop platform: ") + (version ? version : "unknown GL version"));
    return true;
}

// Passes Time's setting to GLFW when it has changed, which makes it cheap to call every frame.
// Negative counts become 0, and swapInterval_ starts at -1, so the first call gets through even
// for 0.
void DesktopPlatform::ApplySwapInterval() {
    const int interval = Time::vSyncCount() > 0 ? Time::vSyncCount() : 0;
    if (interval == swapInterval_) return;
    glfwSwapInterval(interval);
    swapInterval_ = interval;
}

// Sleeps until the next slot of a fixed grid when vertical sync is off and a target rate is set.
// At 50 frames a second the slots are 20 ms apart; a frame 5 ms late does not sleep, and the next
// slot stays where it was, so the delay does not add up.
void DesktopPlatform::PaceFrame() {
    const int fps = Time::targetFrameRate();
    if (swapInterval_ > 0 || fps <= 0) {
        // Kept current while pacing is off, so that turning it on later counts from a recent time.
        nextFrame_ = Clock::now();
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    nextFrame_ += period;
    const auto now = Clock::now();
    // After a stall, start counting again from now rather than racing to catch up.
    if (nextFrame_ + period < now) nextFrame_ = now;
    else if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

void DesktopPlatform::RefreshScreen() {
    int fw = 0, fh = 0, ww = 0;
    glfwGetFramebufferSize(window_, &fw, &fh);
    glfwGetWindowSize(window_, &ww, nullptr);
    float scaleX = 1.f, scaleY = 1.f;
    glfwGetWindowContentScale(window_, &scaleX, &scaleY);
    // Framebuffer pixels per window unit: 1080 over 540 gives 2. A window without width counts as
    // 1.
    const float ratio = ww > 0 ? static_cast<float>(fw) / ww : 1.f;
    // Desktop monitors are taken as 96 dots per inch at a content scale of 1.
    Screen::Set(fw, fh, 96.f * scaleX, ratio);
}

// BeginFrame has to come before glfwPollEvents, whose callbacks write this frame's changes into
// Input. The wait sits ahead of the poll too, so the events are as fresh as possible when the
// frame uses them.
bool DesktopPlatform::PollEvents(float& realElapsed) {
    if (!window_) return false;
    Input::BeginFrame();
    ApplySwapInterval();
    PaceFrame();
    glfwPollEvents();
    RefreshScreen();
    const auto now = Clock::now();
    // The first call has no earlier time to measure from and reports a nominal 1/60 s.
    realElapsed = firstPoll_ ? 1.f / 60.f : std::chrono::duration<float>(now - lastPoll_).count();
    firstPoll_ = false;
    lastPoll_ = now;
    return !glfwWindowShouldClose(window_);
}

void DesktopPlatform::Present() {
    if (window_) glfwSwapBuffers(window_);
}

bool DesktopPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    if (!window_) {
        error = path + ": no window to take a screenshot of";
        return false;
    }
    // A minimised window can have a framebuffer of 0x0, which leaves no pixels to read.
    if (Screen::width() <= 0 || Screen::height() <= 0) {
        error = path + ": the window has no area (minimised?)";
        return false;
    }
    return Screenshot::CaptureFramebuffer(path, error);
}

}  // namespace engine
