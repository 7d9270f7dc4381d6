#pragma once
#include <cstdint>

namespace engine {

// Frame time as the game sees it, of the current runtime. Its frame advances it; everything else
// reads it.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // the default physics step
    static constexpr float kMaxFrameTime = 0.1f;

    // Scaled frame time; inside a physics step it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();  // scaled seconds since start
    static double unscaledTime();
    static uint64_t frameCount();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // The runtime's frame only.
    static void BeginFrame(float realElapsed);
    static int TakeFixedSteps();  // how many fixed steps the accumulated scaled time asks for
    static void SetInFixedStep(bool inStep);
    static void SetFixedDeltaTime(float step);  // the runtime, from its definition
};

}  // namespace engine
