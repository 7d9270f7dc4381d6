#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/game/ShippedLevel.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlApi.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kCharacters = 300;
constexpr float kFrame = 1.f / 60.f;

// The largest shipped level with its game core and its horde grown to 300 characters, running: the horde
// gathers behind the player and the enemies patrol, so transforms change every frame.
class CrowdedLevel {
public:
    CrowdedLevel() {
        engine::Time::Reset();
        engine::Screen::Set(540, 960);
        bench::UseShippedAssets();
        size_t objects = 0;
        const engine::Template* level = bench::LargestLevel(objects);
        engine::Scene::SetCurrent(&scene_);
        bench::AddGameCore(scene_);
        if (level) bench::BuildLevel(*level, kCharacters);
        loop_.physicsStep = engine::PhysicsWorld::Step;
        loop_.advanceAnimation = engine::AnimationSystem::Advance;
        loop_.advanceTweens = engine::Tweens::Update;
        for (int i = 0; i < 60; ++i) loop_.Frame(kFrame);
    }
    ~CrowdedLevel() {
        engine::Tweens::KillAll();
        engine::Scene::SetCurrent(nullptr);
    }

    void Frame() { loop_.Frame(kFrame); }
    const engine::Scene& scene() const { return scene_; }
    const engine::Camera* camera() const { return engine::Camera::main(); }

private:
    engine::LogCapture log_;  // no UI around the level
    engine::Scene scene_;
    engine::FrameLoop loop_{scene_};
};

// CPU time to turn one frame of the level into instanced batches (transforms, culling,
// instance data); the game logic between frames is not timed.
void BM_RenderPrepareLargestLevel300(benchmark::State& state) {
    CrowdedLevel level;
    if (!level.camera()) {
        state.SkipWithError("the largest level has no main camera");
        return;
    }
    engine::RenderQueue queue;
    for (auto _ : state) {
        state.PauseTiming();
        level.Frame();
        state.ResumeTiming();
        queue.Build(level.scene(), *level.camera(), level.camera()->aspect());
        benchmark::DoNotOptimize(queue.instanceCount());
    }
    state.counters["instances"] = queue.instanceCount();
}
BENCHMARK(BM_RenderPrepareLargestLevel300)->Unit(benchmark::kMicrosecond);

// Whole frames of the level in a 540x960 window (Mesa's software renderer under Xvfb here):
// logic, drawing and presenting.
void BM_RenderFrameLargestLevel300(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    auto platform = engine::Platform::Create(engine::PlatformKind::Desktop);
    engine::PlatformConfig config;
    config.vSyncCount = 0;
    std::string error;
    if (!platform->Init(config, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CrowdedLevel level;
    float dt = 0.f;
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform->PollEvents(dt);
        level.Frame();
        engine::Renderer::Render();
        glFinish();
        platform->Present();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    state.counters["drawCalls"] = engine::Renderer::stats().drawCalls;
    state.counters["instances"] = engine::Renderer::stats().instances;
    state.counters["medianFps"] = 1.0 / seconds[seconds.size() / 2];
}
// One run: a window opened again in the same process may fail under Xvfb, and a skipped
// repetition aborts the statistics of the others.
BENCHMARK(BM_RenderFrameLargestLevel300)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(1)->UseRealTime();

}  // namespace
