#pragma once

// Launch shows the start screen over the first level, which is already built and started: its
// clock stands at zero from the first frame until the player taps the screen away (the screen's
// own buttons hide it; the UI's pause hold keeps the clock still while it is up). The autoplay
// bot taps it like a player, and a replay carries the recorded tap, so every kind of run passes
// the same gate.
class StartScreenHold {
public:
    void Begin();
};
