#pragma once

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
};

}  // namespace engine
