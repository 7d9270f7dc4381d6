#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// One warm-up frame, then one timed tween update a loop over `running` tweens.
void TimeUpdates(benchmark::State& state, int running) {
    engine::Tweens::Update(1.f / 60.f, 1.f / 60.f);
    for (auto _ : state) {
        engine::Tweens::Update(1.f / 60.f, 1.f / 60.f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * running);
}

// One frame advancing 2,000 running float tweens with the default ease (endless, so they stay
// running).
void BM_TweenAdvance2000(benchmark::State& state) {
    engine::Runtime runtime({.modules = engine::Modules::None});  // updated by hand
    static std::vector<float> values(2000);
    for (int i = 0; i < 2000; ++i)
        engine::Tweens::To([i](float v) { values[i] = v; }, 0.f, 1.f, 1.f + 0.001f * i)
            .SetLoops(-1, engine::LoopType::Yoyo);
    TimeUpdates(state, 2000);
}
BENCHMARK(BM_TweenAdvance2000)->Unit(benchmark::kMicrosecond);

// The same through sequences of transform tweens: 500 sequences of four moves on 500 objects.
void BM_TweenSequences500x4(benchmark::State& state) {
    engine::Runtime runtime({.modules = engine::Modules::None});  // updated by hand
    engine::Scene& scene = runtime.scene();
    for (int i = 0; i < 500; ++i) {
        engine::SceneObject& o = scene.CreateObject("o");
        engine::Sequence s = engine::Tweens::Sequence();
        s.Append(engine::DOLocalMoveX(o, 1.f, 0.5f))
            .Join(engine::DOScale(o, 2.f, 0.5f))
            .Append(engine::DOLocalMoveX(o, 0.f, 0.5f))
            .Join(engine::DOScale(o, 1.f, 0.5f))
            .SetLoops(-1);
    }
    TimeUpdates(state, 2000);
}
BENCHMARK(BM_TweenSequences500x4)->Unit(benchmark::kMicrosecond);

}  // namespace
