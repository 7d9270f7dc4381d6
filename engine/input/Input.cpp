/*
 * Keeps pointer, keys, typed text and stick in a State owned by the current runtime, so the static
 * accessors answer for whichever runtime is current. Injected button and key changes pass through
 * Change, which records the edges that the getters read. BeginFrame clears edges, text and stick,
 * while held flags and the pointer position carry over.
 */
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

#include <array>

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

struct ButtonState {
    bool held = false;
    bool down = false;  // pressed since the last BeginFrame
    bool up = false;    // released since the last BeginFrame
};

struct State {
    ButtonState pointer;
    glm::vec2 position{0.f};
    std::array<ButtonState, kKeyCount> keys{};
    std::string text;
    std::optional<glm::vec2> stick;
};

State& state() { return Runtime::Current().State<State>(); }

// Only a real flip records an edge, so reporting a held key again does not raise down twice. Edges
// add up until BeginFrame: a release followed by a press leaves held, down and up all true.
void Change(ButtonState& b, bool held) {
    if (held == b.held) return;
    b.held = held;
    (held ? b.down : b.up) = true;
}

// Null for Key::Count and values past it, which the getters then read as not pressed.
const ButtonState* KeyState(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyCount ? &state().keys[i] : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && state().pointer.down; }
bool Input::GetMouseButton(int button) { return button == 0 && state().pointer.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().pointer.up; }
glm::vec2 Input::mousePosition() { return state().position; }

bool Input::GetKey(Key key) {
    const ButtonState* b = KeyState(key);
    return b && b->held;
}
bool Input::GetKeyDown(Key key) {
    const ButtonState* b = KeyState(key);
    return b && b->down;
}
bool Input::GetKeyUp(Key key) {
    const ButtonState* b = KeyState(key);
    return b && b->up;
}
const std::string& Input::inputString() { return state().text; }
const std::optional<glm::vec2>& Input::stick() { return state().stick; }

glm::vec2 Input::KeyboardAxis() {
    auto held = [](Key a, Key b) { return GetKey(a) || GetKey(b); };
    glm::vec2 axis{0.f};
    // Opposite keys cancel: Right and A together give 1 - 1 = 0. Diagonals are not normalised, so
    // Right with Up gives (1, 1).
    axis.x = (held(Key::Right, Key::D) ? 1.f : 0.f) - (held(Key::Left, Key::A) ? 1.f : 0.f);
    axis.y = (held(Key::Up, Key::W) ? 1.f : 0.f) - (held(Key::Down, Key::S) ? 1.f : 0.f);
    return axis;
}

void Input::BeginFrame() {
    State& s = state();
    s.pointer.down = s.pointer.up = false;
    for (ButtonState& k : s.keys) k.down = k.up = false;
    s.text.clear();
    s.stick.reset();
}

void Input::SetPointer(bool held, glm::vec2 position) {
    // The position first: a press is seen where it happens.
    state().position = position;
    Change(state().pointer, held);
}

void Input::SetPointerPosition(glm::vec2 position) { state().position = position; }

void Input::SetKey(Key key, bool held) {
    const auto i = static_cast<size_t>(key);
    if (i < kKeyCount) Change(state().keys[i], held);
}

// Appends, so several calls in one frame build up a single string.
void Input::AddText(std::string_view utf8) { state().text.append(utf8); }
void Input::SetStick(glm::vec2 axes) { state().stick = axes; }

void Input::Reset() {
    // The pointer's position survives the reset; only its button state is cleared with the rest.
    const glm::vec2 position = state().position;
    state() = State{};
    state().position = position;
}

}  // namespace engine
