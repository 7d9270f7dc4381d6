#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/Pipe.h"

namespace engine {
class MeshRenderer;
}
class Character;
class PipeTrigger;

// The ride through a pipe: shrink into the entry end, a flow along the pipe's material, grow
// out of the exit end and step to its exit point.
class PipeAnimation : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;  // its material has the float "_Panner"
    float topBorder = 0.f;                           // "_Panner" at the upper end
    float bottomBorder = 0.f;                        // "_Panner" at the lower end
    float time = 1.f;                                // seconds of the flow phase

    // End phases last this long for the player and for every other rider.
    static constexpr float kPlayerPhase = 0.5f;
    static constexpr float kOtherPhase = 0.15f;

    void StartAnimation(Pipe::PipeAnimationType pipeAnimationType, Character& target, PipeTrigger& endPosition,
                        PipeTrigger& startPosition);
};
