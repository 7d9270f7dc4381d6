#include <benchmark/benchmark.h>

#include "engine/assets/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.f;
    void Update() override { angle += engine::Time::deltaTime(); }
};

// One frame's update dispatch over 10,000 components on 1,000 objects.
void BM_SceneUpdate10000(benchmark::State& state) {
    engine::Runtime runtime({.modules = engine::Modules::None});
    for (int o = 0; o < 1000; ++o) {
        engine::SceneObject& obj = runtime.scene().CreateObject("o");
        for (int c = 0; c < 10; ++c) obj.AddComponent<Spinner>();
    }
    runtime.Frame(1.f / 60.f);
    for (auto _ : state) {
        runtime.Frame(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SceneUpdate10000)->Unit(benchmark::kMicrosecond);

// A 40-object template, a root with eight limbs of four nested parts each and a few leaves,
// every object posed and carrying a collider: instantiated and then destroyed, once a loop.
engine::Template FortyObjects() {
    const auto node = [](int i) {
        return engine::json{{"name", "part" + std::to_string(i)},
                            {"position", {i * 0.1f, 0.5f, 0.f}},
                            {"rotation", {0.f, i * 5.f, 0.f}},
                            {"components", {{{"type", "BoxCollider"}, {"size", {0.2f, 0.2f, 0.2f}}}}}};
    };
    engine::Template t;
    t.root = node(0);
    int next = 1;
    for (int limb = 0; limb < 8; ++limb) {
        engine::json* at = &t.root;
        for (int depth = 0; depth < 4; ++depth) {
            (*at)["children"].push_back(node(next++));
            at = &(*at)["children"].back();
        }
    }
    while (next < 40) t.root["children"].push_back(node(next++));
    return t;
}

void BM_SceneInstantiate40(benchmark::State& state) {
    engine::Runtime runtime({.modules = engine::Modules::None});
    const engine::Template tmpl = FortyObjects();
    for (auto _ : state) {
        engine::SceneObject* built = engine::Instantiate(tmpl);
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        engine::Destroy(*built);
        runtime.Frame(1.f / 60.f);  // the deferred destroy happens at the end of the frame
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_SceneInstantiate40)->Unit(benchmark::kMicrosecond);

}  // namespace
