#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// Launch shows the start screen over the first level, which is already built and started: its
// clock stands at zero until the player taps the screen away (the screen's own buttons hide it).
// The autoplay bot taps it like a player, and a replay carries the recorded tap, so every kind
// of run passes the same gate.
class StartScreenHold {
public:
    void Begin();
    void Frame();

private:
    engine::Ref<engine::SceneObject> screen_;
};
