#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/game/ShippedLevel.h"
#include "characters/HPController.h"
#include "characters/Player.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kCharacters = 300;
constexpr float kFrame = 1.f / 60.f;
constexpr const char* kStressLevel = "levels/stress.json";

// A shipped level with its game core, running: the horde gathers behind the player and the
// enemies patrol, so transforms change every frame. The player cannot die, so the level keeps
// its crowd for the whole run.
class RunningLevel {
public:
    RunningLevel(const engine::Template* level, int characters) {
        engine::PhysicsSettings::LoadDefault();
        engine::Screen::Set(540, 960);
        bench::AddGameCore(scene_);
        if (level) bench::BuildLevel(*level, characters);
        if (Player* player = Player::Instance(); player && player->HPController) player->HPController->AddHP(1e9f);
        for (int i = 0; i < 60; ++i) Frame();
    }

    // The game's frame without audio, UI and drawing: each benchmark draws where it measures.
    void Frame() { runtime_.Frame(kFrame); }
    const engine::Scene& scene() const { return scene_; }
    const engine::Camera* camera() const { return engine::Camera::main(); }

private:
    engine::LogCapture log_;  // no UI around the level
    engine::Runtime runtime_{
        {.modules = engine::Modules::Physics | engine::Modules::Animation | engine::Modules::Tweens}};
    engine::Scene& scene_ = runtime_.scene();
};

std::unique_ptr<RunningLevel> LargestLevel300() {
    bench::UseShippedAssets();
    size_t objects = 0;
    return std::make_unique<RunningLevel>(bench::LargestLevel(objects), kCharacters);
}

// The level of a thousand zombies on four floors, as shipped.
std::unique_ptr<RunningLevel> StressLevel() {
    bench::UseShippedAssets();
    return std::make_unique<RunningLevel>(engine::Assets::Get<engine::Template>(kStressLevel), 0);
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// CPU time to turn one frame of a level into instanced batches (transforms, culling, instance
// data) and, with the UI, its world-space bars into the UI's triangles; the game logic between
// frames is not timed.
void PrepareFrames(benchmark::State& state, RunningLevel& level, bool withUi) {
    if (!level.camera()) {
        state.SkipWithError("the level has no main camera");
        return;
    }
    engine::RenderQueue queue;
    size_t uiVertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.Frame();
        state.ResumeTiming();
        queue.Build(level.scene(), *level.camera(), level.camera()->aspect());
        benchmark::DoNotOptimize(queue.instanceCount());
        if (withUi) uiVertices = engine::UiSystem::BuildDrawList().vertices.size();
    }
    state.counters["instances"] = queue.instanceCount();
    state.counters["culled"] = queue.culledCount();
    if (withUi) state.counters["uiVertices"] = static_cast<double>(uiVertices);
}

void BM_RenderPrepareLargestLevel300(benchmark::State& state) { PrepareFrames(state, *LargestLevel300(), false); }
BENCHMARK(BM_RenderPrepareLargestLevel300)->Unit(benchmark::kMicrosecond);

void BM_RenderPrepareStress(benchmark::State& state) { PrepareFrames(state, *StressLevel(), true); }
BENCHMARK(BM_RenderPrepareStress)->Unit(benchmark::kMicrosecond)->Iterations(200);

std::unique_ptr<engine::Platform> OpenWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return nullptr;
    }
    auto platform = engine::Platform::Create(engine::PlatformKind::Desktop);
    engine::PlatformConfig config;
    config.vSyncCount = 0;
    std::string error;
    if (!platform->Init(config, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return platform;
}

void ReportDrawing(benchmark::State& state, std::vector<double>& seconds) {
    state.counters["drawCalls"] = engine::Renderer::stats().drawCalls;
    state.counters["instances"] = engine::Renderer::stats().instances;
    state.counters["medianFps"] = 1.0 / Median(seconds);
}

// Whole frames of the level in a 540x960 window (Mesa's software renderer under Xvfb here):
// logic, drawing and presenting.
void BM_RenderFrameLargestLevel300(benchmark::State& state) {
    auto level = LargestLevel300();  // first: the window writes the level's screen and input
    auto platform = OpenWindow(state);
    if (!platform) return;
    float dt = 0.f;
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform->PollEvents(dt);
        level->Frame();
        engine::Renderer::Render();
        glFinish();
        platform->Present();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    ReportDrawing(state, seconds);
}
// One run: a window opened again in the same process may fail under Xvfb, and a skipped
// repetition aborts the statistics of the others.
BENCHMARK(BM_RenderFrameLargestLevel300)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(1)->UseRealTime();

// The drawing of the stress level alone in a 540x960 window, the game's logic between frames
// not timed: the time is the main thread's CPU time to prepare, submit and present a frame
// (UI included); medianFps is what the drawing alone allows, from the wall time of the same
// span, which includes the software renderer's threads finishing the picture.
void BM_RenderDrawStress(benchmark::State& state) {
    auto level = StressLevel();  // first: the window writes the level's screen and input
    auto platform = OpenWindow(state);
    if (!platform) return;
    engine::Renderer::SetOverlay([](int width, int height) { engine::UiSystem::Draw(width, height); });
    float dt = 0.f;
    std::vector<double> seconds, cpu;
    seconds.reserve(static_cast<size_t>(state.max_iterations));
    cpu.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        state.PauseTiming();
        platform->PollEvents(dt);
        level->Frame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        engine::Renderer::Render();
        platform->Present();
        glFinish();
        cpu.push_back(ThreadSeconds() - cpuStart);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    engine::Renderer::SetOverlay(nullptr);
    ReportDrawing(state, seconds);
    state.counters["medianCpuMs"] = Median(cpu) * 1e3;
}
BENCHMARK(BM_RenderDrawStress)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(1);

}  // namespace
