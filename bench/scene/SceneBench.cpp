#include <benchmark/benchmark.h>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.f;
    void Update() override { angle += engine::Time::deltaTime(); }
};

// One frame's update dispatch over 10,000 components on 1,000 objects.
void BM_SceneUpdate10000(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    for (int o = 0; o < 1000; ++o) {
        engine::SceneObject& obj = scene.CreateObject("o");
        for (int c = 0; c < 10; ++c) obj.AddComponent<Spinner>();
    }
    engine::FrameLoop loop(scene);
    loop.Frame(1.f / 60.f);
    for (auto _ : state) {
        loop.Frame(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::Scene::SetCurrent(nullptr);
}
BENCHMARK(BM_SceneUpdate10000)->Unit(benchmark::kMicrosecond);

}  // namespace
