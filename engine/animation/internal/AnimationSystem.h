#pragma once
#include <cstddef>

#include <glm/vec4.hpp>

namespace engine {

class Animator;

// Every enabled animator, advanced once a frame in the order they were enabled.
class AnimationSystem {
public:
    static void Advance(float dt);  // the runtime frame's animation phase
    static int Count();

    // Animators only.
    static void Register(Animator& animator);
    static void Unregister(Animator& animator);
    // Room for two poses of that many channels, shared by every animator: a pose lives only
    // while one animator applies it, and one buffer stays in the cache where one per animator
    // would not. Grows only when a bigger controller first plays.
    static glm::vec4* PoseBuffers(size_t channels);
};

}  // namespace engine
