/*
 * Turns the real time between frames into a clamped, scaled clock and counts the fixed steps it
 * owes. BeginFrame feeds the accumulator, TakeFixedSteps then drains it, and SetInFixedStep
 * switches what deltaTime returns. All of them work on the one State fetched from the current
 * runtime.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

struct State {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    float scale = 1.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    uint64_t frame = 0;
    double fixedAccumulator = 0.0;
    float fixedDelta = Time::kFixedDeltaTime;
    bool inFixedStep = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

State& state() { return Runtime::Current().State<State>(); }

}  // namespace

float Time::deltaTime() { return state().inFixedStep ? state().fixedDelta : state().delta; }
float Time::fixedDeltaTime() { return state().fixedDelta; }
void Time::SetFixedDeltaTime(float step) { state().fixedDelta = step; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::timeScale() { return state().scale; }
// A negative scale becomes 0, which stops scaled time, and NaN or infinity falls back to 1, so
// neither can reach the accumulated clocks.
void Time::SetTimeScale(float scale) { state().scale = std::isfinite(scale) ? std::max(0.f, scale) : 1.f; }
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
uint64_t Time::frameCount() { return state().frame; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Time::vSyncCount() { return state().vSyncCount; }
void Time::SetVSyncCount(int count) { state().vSyncCount = count; }

void Time::BeginFrame(float realElapsed) {
    State& s = state();
    if (!std::isfinite(realElapsed) || realElapsed < 0.f) realElapsed = 0.f;
    // A stall of 0.5 s counts as 0.1 s in both clocks.
    s.unscaledDelta = std::min(realElapsed, kMaxFrameTime);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    s.fixedAccumulator += s.delta;
    ++s.frame;
}

// The remainder stays for later frames: with a step of 0.02, two frames of 0.0167 give 0 steps and
// then 1, leaving about 0.0133.
int Time::TakeFixedSteps() {
    State& s = state();
    int steps = 0;
    // A small tolerance keeps 60 fps frames from drifting a step late through rounding.
    while (s.fixedAccumulator + 1e-7 >= s.fixedDelta) {
        s.fixedAccumulator -= s.fixedDelta;
        ++steps;
    }
    return steps;
}

void Time::SetInFixedStep(bool inStep) { state().inFixedStep = inStep; }


}  // namespace engine
