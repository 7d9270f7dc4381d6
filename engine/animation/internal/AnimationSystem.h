#pragma once
#include <cstddef>
#include <cstdint>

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
    if (bytes == 0) return;
    const auto first = reinterpret_cast<uintptr_t>(data) & ~uintptr_t{63};
    const auto last = reinterpret_cast<uintptr_t>(data) + bytes - 1;
    for (uintptr_t line = first; line <= last; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
