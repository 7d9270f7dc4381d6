/*
 * Runs the game on a page's canvas through WebGL2. Browser callbacks arrive between frames and
 * mostly just queue events in CSS pixels; PollEvents then rolls Input, refreshes the screen if
 * needed and delivers the queue in order. RunMainLoop hands the frame function to the browser, and
 * hiding the page or losing the context pauses it. The unlock flag and the safe area are kept
 * outside any instance, since the page sets them through plain exported functions.
 */
#include "engine/platform/web/WebPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/web/WebHaptics.h"
#include "engine/platform/web/WebKeys.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/Screenshot.h"
#include "engine/scene/Time.h"

// Audio contexts start suspended until a user gesture; OpenAL's contexts each hold one.
// clang-format off
EM_JS(void, horde_resume_audio, (), {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
        var context = AL.contexts[id];
        // Entries without an audio context are skipped, and resume is asked just of those not yet
        // running.
        if (context && context.audioCtx && context.audioCtx.state !== 'running') context.audioCtx.resume();
    }
});
// clang-format on

namespace engine {
namespace {

// Shared by the whole program because the page's unlock call has no platform object to go through.
bool& unlockedFlag() {
    static bool unlocked = false;
    return unlocked;
}

// The safe area as the page measured it around the canvas, in CSS pixels (page.js sends it
// whenever the insets or the layout change), and whether the screen has yet to take it.
struct PageSafeArea {
    ScreenInsets css;
    // Set by SetSafeArea and cleared by RefreshScreen once the insets have reached Screen.
    bool changed = false;
};

// Being static, it can take the page's insets before a platform exists.
PageSafeArea& pageSafeArea() {
    static PageSafeArea area;
    return area;
}

// userData is the platform pointer given to RegisterCallbacks, so the listeners must not outlive
// it.
WebPlatform& Self(void* userData) { return *static_cast<WebPlatform*>(userData); }

// Follows one finger as the pointer. The first to touch is kept in primaryTouch and others are
// ignored until it lifts; a value below 0 means none is followed.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    WebPlatform& self = Self(userData);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists the fingers still down as well, so those that did not change are passed
        // over.
        if (!touch.isChanged) continue;
        const glm::vec2 at{static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (self.primaryTouch >= 0) continue;
            self.primaryTouch = touch.identifier;
            self.QueuePointer(true, at);
        } else if (touch.identifier == self.primaryTouch) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                self.QueuePointerMove(at);
            } else {
                // Both touchend and touchcancel come here, so a touch the system takes away still
                // releases the pointer.
                self.QueuePointer(false, at);
                self.primaryTouch = -1;
            }
        }
    }
    return EM_TRUE;  // no synthesised mouse events, no scrolling or zooming
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    const glm::vec2 at{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // Moves count whether or not a button is down, while presses and releases count for the
        // left button, which is 0 in the DOM.
        Self(userData).QueuePointerMove(at);
    } else if (event->button == 0) {
        Self(userData).QueuePointer(type == EMSCRIPTEN_EVENT_MOUSEDOWN, at);
    }
    return EM_TRUE;
}

// Handles the physical key and the typed text separately: a repeat does not press the key again
// but does type again, so holding a letter fills a text field.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
    WebPlatform& self = Self(userData);
    const std::optional<Key> key = KeyFromCode(event->code);
    if (key && !event->repeat) self.QueueKey(*key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    // With Ctrl, Meta or Alt held the character belongs to a shortcut and is not typed.
    const bool shortcut = event->ctrlKey || event->metaKey || event->altKey;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !shortcut) self.QueueText(TypedText(event->key));
    // Keep arrows and space from scrolling the page; leave the browser's own shortcuts alone.
    return key.has_value() && !shortcut;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* userData) {
    Self(userData).ScreenChanged();
    return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* userData) {
    Self(userData).ScreenChanged();
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    Self(userData).ReleaseAll();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    Self(userData).SetHidden(event->hidden);
    return EM_FALSE;
}

// Returning true marks the event as handled for Emscripten.
EM_BOOL OnContextLost(int, const void*, void* userData) {
    Self(userData).LoseContext();
    return EM_TRUE;
}

// Whether a frame is due at this time (ms) when frames keep to Time::targetFrameRate.
bool FrameDue(double nowMs) {
    // The time of the next slot, kept from call to call. At 30 frames a second on a 60 Hz display,
    // a frame at 1000 ms sets it to 1033.3; the call at 1016.7 is before 1025 and is skipped, and
    // the one at 1033.3 draws and sets 1066.7.
    static double due = 0.0;
    const int fps = Time::targetFrameRate();
    // Without a target rate every browser callback draws.
    if (fps <= 0) return true;
    const double period = 1000.0 / fps;
    // A quarter period early still counts, so a display at the target rate never skips.
    if (nowMs < due - period / 4) return false;
    due = nowMs > due + period ? nowMs + period : due + period;  // after a stall, count from now
    return true;
}

// Pointer events are taken from the canvas, but keys from the window, so typing works without the
// canvas having focus. Each listener gets the platform as its userData.
void RegisterCallbacks(WebPlatform* self) {
    const char* canvas = WebPlatform::kCanvas;
    emscripten_set_touchstart_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnResize);
    emscripten_set_orientationchange_callback(self, EM_FALSE, OnOrientation);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnBlur);
    emscripten_set_webglcontextlost_callback(canvas, self, EM_FALSE, OnContextLost);
}

}  // namespace

WebPlatform::~WebPlatform() {
    // Goes first because the listeners hold a pointer to this object. It removes every listener
    // registered through Emscripten's HTML5 interface, not just the ones above.
    emscripten_html5_remove_all_event_listeners();
    WebHaptics::Detach();
    WebStorage::Detach();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

// The configuration is unused: the canvas takes its size from the page's layout, in RefreshScreen.
// A failure to get a context returns before any listener or service is attached.
bool WebPlatform::Init(const PlatformConfig&, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // WebGL 2.0 corresponds to OpenGL ES 3.0, the version the desktop window asks for.
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten reports failure as zero or a negative value, and the tests on context_ elsewhere
    // follow the same rule.
    if (context <= 0) {
        error = std::string("web platform: this browser gives no WebGL2 context on ") + kCanvas;
        return false;
    }
    context_ = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    // Room for a busy frame's events, so the queue seldom has to grow during play.
    pending_.reserve(64);
    RegisterCallbacks(this);
    WebStorage::Attach();
    WebHaptics::Attach();
    // Gives Screen its size before the first frame, so code that runs between Init and PollEvents
    // can rely on it.
    RefreshScreen();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("web platform: ") + (version ? version : "unknown GL version"));
    return true;
}

// Matches the canvas's pixel buffer to its size on the page, then updates the conversion factors,
// Screen and the safe area together. A 390x844 canvas at a ratio of 2 gets 780x1688 pixels.
void WebPlatform::RefreshScreen() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A canvas without layout measures 0; at least 1 keeps the divisions below valid.
    cssWidth = std::max(cssWidth, 1.0);
    cssHeight = std::max(cssHeight, 1.0);
    // The cap limits how many pixels are drawn on very dense displays.
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_set_canvas_element_size(kCanvas, width, height);
    cssSize_ = {static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    // Taken from the rounded size and not from ratio, so the canvas edges map exactly: 101 CSS
    // pixels at 1.5 round to 152, a factor of about 1.505.
    cssToFramebuffer_ = {static_cast<float>(width / cssWidth), static_cast<float>(height / cssHeight)};
    // A CSS pixel is about 1/160 inch on phones.
    Screen::Set(width, height, Screen::kDefaultDpi * static_cast<float>(ratio), static_cast<float>(ratio));
    PageSafeArea& safe = pageSafeArea();
    Screen::SetSafeAreaInsets({safe.css.left * cssToFramebuffer_.x, safe.css.top * cssToFramebuffer_.y,
                               safe.css.right * cssToFramebuffer_.x, safe.css.bottom * cssToFramebuffer_.y});
    // Both reasons for a refresh are now dealt with, so PollEvents skips it until one is set
    // again.
    screenDirty_ = safe.changed = false;
}

// Flips y as well, since CSS counts down from the top and Input up from the bottom. With a height
// of 800 and a factor of 2, y = 100 becomes (800 - 100) * 2 = 1400.
glm::vec2 WebPlatform::ToFramebuffer(glm::vec2 css) const {
    return {css.x * cssToFramebuffer_.x, (cssSize_.y - css.y) * cssToFramebuffer_.y};
}

// The position stays in CSS pixels until delivery, so it is converted with the factors of the
// frame that uses it.
void WebPlatform::QueuePointer(bool held, glm::vec2 cssPosition) {
    pending_.push_back({held ? QueuedEvent::Kind::Press : QueuedEvent::Kind::Release, cssPosition});
}

void WebPlatform::QueuePointerMove(glm::vec2 cssPosition) {
    // Only the latest position between two frames matters.
    if (!pending_.empty() && pending_.back().kind == QueuedEvent::Kind::Move) pending_.back().cssPosition = cssPosition;
    else pending_.push_back({QueuedEvent::Kind::Move, cssPosition});
}

void WebPlatform::QueueKey(Key key, bool held) {
    QueuedEvent e{held ? QueuedEvent::Kind::KeyDown : QueuedEvent::Kind::KeyUp};
    e.key = key;
    pending_.push_back(e);
}

void WebPlatform::QueueText(std::string_view utf8) {
    // Text must be shorter than the buffer, so the copy leaves room for a terminating zero. Longer
    // text is dropped whole and not cut inside a character.
    if (utf8.empty() || utf8.size() >= sizeof(QueuedEvent::text)) return;
    QueuedEvent e{QueuedEvent::Kind::Text};
    std::memcpy(e.text, utf8.data(), utf8.size());
    pending_.push_back(e);
}

// Hands one queued event to Input. It runs after BeginFrame, so the change belongs to the current
// frame.
void WebPlatform::Deliver(const QueuedEvent& e) const {
    switch (e.kind) {
        case QueuedEvent::Kind::Press:
        case QueuedEvent::Kind::Release:
            Input::SetPointer(e.kind == QueuedEvent::Kind::Press, ToFramebuffer(e.cssPosition));
            break;
        case QueuedEvent::Kind::Move: Input::SetPointerPosition(ToFramebuffer(e.cssPosition)); break;
        case QueuedEvent::Kind::KeyDown:
        case QueuedEvent::Kind::KeyUp: Input::SetKey(e.key, e.kind == QueuedEvent::Kind::KeyDown); break;
        case QueuedEvent::Kind::Text: Input::AddText(e.text); break;
    }
}

// Hiding stops frames and sound, releases held input and flushes storage, since a hidden page may
// be closed without further notice. Showing undoes the pauses, unless the context was lost, in
// which case the loop stays stopped.
void WebPlatform::SetHidden(bool hidden) {
    if (hidden) {
        emscripten_pause_main_loop();
        AudioSystem::Pause(true);
        ReleaseAll();
        WebStorage::Flush();
    } else if (!contextLost_) {
        restartClock_ = true;  // the hidden time is not a frame
        // The layout may have changed meanwhile, so the next PollEvents measures the canvas again.
        screenDirty_ = true;
        AudioSystem::Pause(false);
        emscripten_resume_main_loop();
    }
}

// Rebuilding every GL object after a loss is not worth it for a game that reloads in a second;
// the page shows the message and the frames stop rather than draw into a dead context.
void WebPlatform::LoseContext() {
    // Remembered so that a later return to the page does not restart the loop in SetHidden.
    contextLost_ = true;
    emscripten_pause_main_loop();
    AudioSystem::Pause(true);
    WebStorage::Flush();
    std::fputs("horde-rise: the browser reset the graphics; reload the page to go on\n", stderr);
}

// Empties the queue along with Input; otherwise a press still waiting would be delivered next
// frame and stay held, its release having gone elsewhere.
void WebPlatform::ReleaseAll() {
    pending_.clear();
    primaryTouch = -1;
    Input::Reset();
}

// The screen is refreshed before delivery because Deliver converts positions with the current
// factors. It returns true while there is a context; the loop ends through the frame function's
// own result.
bool WebPlatform::PollEvents(float& realElapsed) {
    if (context_ <= 0) return false;
    Input::BeginFrame();
    if (screenDirty_ || pageSafeArea().changed) RefreshScreen();
    for (const QueuedEvent& e : pending_) Deliver(e);
    pending_.clear();
    const double now = emscripten_get_now();
    // The browser clock is in milliseconds, hence the division. After a restart the gap is
    // replaced by 1/60 s, so the game does not jump ahead.
    realElapsed = restartClock_ ? 1.f / 60.f : static_cast<float>((now - lastPoll_) / 1000.0);
    restartClock_ = false;
    lastPoll_ = now;
    return true;
}

bool WebPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    if (context_ <= 0) {
        error = path + ": no WebGL context to take a screenshot of";
        return false;
    }
    return Screenshot::CaptureFramebuffer(path, error);
}

void WebPlatform::RunMainLoop(std::function<bool()> frame) {
    // The main loop takes a plain function pointer, which cannot capture, so the frame function
    // lives in a static.
    static std::function<bool()> current;
    current = std::move(frame);
    // The 0 asks for the browser's animation-frame timing, and false makes this call return at
    // once. Whatever the frame function refers to must therefore outlive the caller's scope.
    emscripten_set_main_loop(
        [] {
            // When no frame is due the function is not run, so a skipped callback cannot end the
            // loop. A false result from it cancels the loop.
            if (FrameDue(emscripten_get_now()) && !current()) emscripten_cancel_main_loop();
        },
        0, false);
}

// Meant to be called from within a user gesture, since browsers refuse to start audio otherwise.
// It also lets WebHaptics begin to vibrate.
void WebPlatform::Unlock() {
    unlockedFlag() = true;
    horde_resume_audio();
}

bool WebPlatform::unlocked() { return unlockedFlag(); }

// Just stores the insets and marks them changed; the next PollEvents converts them and passes them
// to Screen.
void WebPlatform::SetSafeArea(const ScreenInsets& cssInsets) { pageSafeArea() = {cssInsets, true}; }

}  // namespace engine

// C linkage gives the page a stable name to call, and EMSCRIPTEN_KEEPALIVE stops the linker from
// dropping a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void horde_web_unlock() { engine::WebPlatform::Unlock(); }

// Takes CSS pixels in the order left, top, right, bottom, which the page's call must follow.
extern "C" EMSCRIPTEN_KEEPALIVE void horde_web_set_safe_area(float left, float top, float right, float bottom) {
    engine::WebPlatform::SetSafeArea({left, top, right, bottom});
}
