#include <benchmark/benchmark.h>

#include "bench/core/AllocationCounter.h"
#include "characters/Character.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/UICoinFlight.h"
#include "ui/UIDamageNumbers.h"

namespace {

class Victim : public Character {
public:
    void CreateAttackController() override {}
};

// The feedback layers of the game's UI on a 1080x1920 screen, with the shipped item templates,
// over a row of victims in front of the camera.
class FeedbackScene {
public:
    FeedbackScene() {
        engine::Screen::Set(1080, 1920);
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        engine::SceneObject& eye = scene_.CreateObject("Camera");
        eye.SetPosition({0.f, 1.f, -12.f});
        eye.AddComponent<engine::Camera>();
        for (int i = 0; i < kVictims; ++i) {
            engine::SceneObject& o = scene_.CreateObject("Victim");
            o.SetPosition({static_cast<float>(i) - 4.f, 0.f, 0.f});
            victims_[i] = &o.AddComponent<Victim>();
        }
        scene_.BeginBuild();
        engine::SceneObject& ui = scene_.CreateObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        engine::SceneObject& icon = scene_.CreateObject("Coin", &ui);
        auto& iconRect = icon.AddComponent<engine::RectTransform>();
        iconRect.anchorMin = iconRect.anchorMax = {1.f, 1.f};
        iconRect.anchoredPosition = {-200.f, -150.f};
        engine::SceneObject& layer = scene_.CreateObject("Feedback", &ui);
        layer.AddComponent<engine::RectTransform>().Stretch();
        auto& numbers = layer.AddComponent<UIDamageNumbers>();
        numbers.numberTemplate.asset = engine::Assets::Get<engine::Template>("ui/damage_number.json");
        auto& coins = layer.AddComponent<UICoinFlight>();
        coins.coinTemplate.asset = engine::Assets::Get<engine::Template>("ui/flying_coin.json");
        coins.target.Reset(&iconRect);
        scene_.EndBuild(ui);
    }

    // One frame of a fight: hits on the first victims, a kill's coin every fourth frame, then
    // the layers' update and the UI's layout and triangles.
    void Frame(int hits) {
        for (int i = 0; i < hits; ++i)
            UIDamageNumbers::Show(*victims_[i % kVictims], 7.f + static_cast<float>(frame_ % 90));
        if (frame_ % 4 == 0) UICoinFlight::Launch(victims_[frame_ % kVictims]->object().position());
        runtime_.Frame(1.f / 60.f);
        benchmark::DoNotOptimize(engine::UiSystem::BuildDrawList());
        ++frame_;
    }

private:
    static constexpr int kVictims = 8;
    engine::Runtime runtime_{{.modules = engine::Modules::None}};  // the layers' own update only
    engine::Scene& scene_ = runtime_.scene();
    Victim* victims_[kVictims] = {};
    int frame_ = 0;
};

// N hits a frame (1: numbers come and go; 8: the pool is always full and the oldest reused) and
// a coin every fourth frame; counts the heap allocations per frame once the pools have cycled.
void BM_FeedbackBurst(benchmark::State& state) {
    const int hits = static_cast<int>(state.range(0));
    FeedbackScene scene;
    for (int i = 0; i < 120; ++i) scene.Frame(hits);
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) scene.Frame(hits);
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocsPerFrame"] = allocations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FeedbackBurst)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
