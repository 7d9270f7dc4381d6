#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/ShippedLevel.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

// Building the largest shipped level from its loaded template, as a level start does; the
// previous level's teardown is not timed.
void BM_LevelBuildLargest(benchmark::State& state) {
    engine::LogCapture log;  // a level alone has no game core to report to
    bench::UseShippedAssets();
    size_t objects = 0;
    const engine::Template* level = bench::LargestLevel(objects);
    if (!level) {
        state.SkipWithError("config/levels.json: no level template loads");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeDef{.modules = engine::Modules::None});
        engine::PhysicsSettings::LoadDefault();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench::BuildLevel(*level));
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LevelBuildLargest)->Unit(benchmark::kMillisecond);

}  // namespace
