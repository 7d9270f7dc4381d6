#pragma once
#include <functional>

namespace engine {

class Scene;

// One frame, in the fixed order the game relies on:
//  1 time   2 input   3 physics steps (FixedUpdate, step, trigger hooks) at 0.02 s
//  4 Update   5 routines   6 animation   7 tweens   8 LateUpdate   9 render   10 end of frame
// Engine modules plug into their slot; a slot left empty is skipped.
class FrameLoop {
public:
    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    std::function<void()> pollInput;
    std::function<void(float step)> physicsStep;        // the step and its trigger hooks
    std::function<void(float dt)> advanceAnimation;
    std::function<void(float dt, float unscaledDt)> advanceTweens;
    std::function<void()> render;
    std::function<void()> endOfFrame;                    // after deferred destroys

    void Frame(float realElapsed);

private:
    Scene& scene_;
};

}  // namespace engine
