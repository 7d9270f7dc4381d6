#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlApi.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

// A side-view level's worth of characters: 300 of 12 box parts each over five floors, plus the
// floors, each character with a blob shadow; the crowd walks a little every frame.
struct CrowdScene {
    static constexpr int kCharacters = 300;
    static constexpr int kParts = 12;

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    std::vector<engine::SceneObject*> roots;

    CrowdScene() {
        engine::Scene::SetCurrent(&scene);
        engine::Screen::Set(540, 960);
        auto& cam = scene.CreateObject("Camera");
        cam.SetPosition({0.f, 9.f, -38.f});
        camera = &cam.AddComponent<engine::Camera>();
        for (int floor = 0; floor < 5; ++floor) {
            auto& f = scene.CreateObject("Floor");
            f.SetPosition({0.f, floor * 4.f - 0.25f, 0.f});
            f.SetLocalScale({40.f, 0.5f, 4.f});
            f.AddComponent<engine::MeshRenderer>().color = {0.5f, 0.45f, 0.4f, 1.f};
        }
        for (int c = 0; c < kCharacters; ++c) {
            auto& root = scene.CreateObject("Character");
            root.SetPosition({static_cast<float>(c % 60) * 0.6f - 18.f, static_cast<float>(c / 60) * 4.f,
                              static_cast<float>(c % 3) * 0.5f - 0.5f});
            root.AddComponent<engine::BlobShadow>();
            for (int p = 0; p < kParts; ++p) {
                auto& part = scene.CreateObject("Part", &root);
                part.SetLocalPosition({0.f, 0.2f + p * 0.12f, 0.f});
                part.SetLocalScale({0.4f, 0.12f, 0.3f});
                part.AddComponent<engine::MeshRenderer>().color = {0.3f, 0.7f, 0.3f, 1.f};
            }
            roots.push_back(&root);
        }
    }
    ~CrowdScene() { engine::Scene::SetCurrent(nullptr); }

    void Walk(int frame) {
        const float dx = (frame % 2 == 0) ? 0.01f : -0.01f;
        for (engine::SceneObject* r : roots) r->SetPosition(r->position() + glm::vec3(dx, 0.f, 0.f));
    }
};

// CPU time to turn the scene into instanced batches (transforms, culling, instance data).
void BM_RenderPrepare300Characters(benchmark::State& state) {
    CrowdScene crowd;
    engine::RenderQueue queue;
    int frame = 0;
    for (auto _ : state) {
        crowd.Walk(frame++);
        queue.Build(crowd.scene, *crowd.camera, crowd.camera->aspect());
        benchmark::DoNotOptimize(queue.instanceCount());
    }
    state.counters["instances"] = queue.instanceCount();
}
BENCHMARK(BM_RenderPrepare300Characters)->Unit(benchmark::kMicrosecond);

// Whole frames in a 540x960 window (Mesa's software renderer under Xvfb here), GPU included.
void BM_RenderFrame300Characters(benchmark::State& state) {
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
    CrowdScene crowd;
    float dt = 0.f;
    int frame = 0;
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform->PollEvents(dt);
        crowd.Walk(frame++);
        engine::Renderer::Render();
        glFinish();
        platform->Present();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    state.counters["drawCalls"] = engine::Renderer::stats().drawCalls;
    state.counters["medianFps"] = 1.0 / seconds[seconds.size() / 2];
}
BENCHMARK(BM_RenderFrame300Characters)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
