#pragma once
#include <cstdint>

namespace engine {

// Keyboard keys the game and the UI read. Letters and digits are contiguous so platforms can
// map them by offset.
enum class Key : uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    Count
};

}  // namespace engine
