/*
 * Holds the current runtime's screen size, density and insets, and cleans the values on their way
 * in so that readers need no checks of their own.
 */
#include "engine/input/Screen.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    int width = 540;
    int height = 960;
    float dpi = Screen::kDefaultDpi;
    float pixelRatio = 1.f;
    ScreenInsets insets;
};

State& state() { return Runtime::Current().State<State>(); }

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
float Screen::pixelRatio() { return state().pixelRatio; }

void Screen::Set(int width, int height, float dpi, float pixelRatio) {
    State& s = state();
    // Zero remains possible here, so code dividing by width or height has to allow for it.
    s.width = std::max(0, width);
    s.height = std::max(0, height);
    // Written as a test for greater than zero so that NaN also falls back to the default.
    s.dpi = dpi > 0.f ? dpi : kDefaultDpi;
    s.pixelRatio = pixelRatio > 0.f ? pixelRatio : 1.f;
}

const ScreenInsets& Screen::safeAreaInsets() { return state().insets; }

void Screen::SetSafeAreaInsets(const ScreenInsets& insets) {
    state().insets = {std::max(0.f, insets.left), std::max(0.f, insets.top), std::max(0.f, insets.right),
                      std::max(0.f, insets.bottom)};
}

}  // namespace engine
