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

// Asks for the cache lines of bytes at data ahead of their use; changes nothing else.
inline void PrefetchLines(const void* data, size_t bytes) {
    const auto* p = static_cast<const char*>(data);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at);
}

}  // namespace engine
