/*
 * Measures what one animation step costs when every character is in the middle of a crossfade.
 * RunBlending puts two generated clips and a controller into the asset store, builds the
 * characters as chains of bones, fires the trigger that starts the blend, and then times repeated
 * calls to AnimationSystem::Advance. The two benchmarks differ only in the number of characters,
 * 500 or 2000.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/internal/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Euler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

// Sets both the curves in a clip and the bones in each character, so the two stay matched.
constexpr int kBones = 12;

// A clip that swings every bone of a 12-bone rig through five rotation keys.
std::unique_ptr<engine::AnimationClip> MakeClip(float amplitude) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->length = 1.f;
    std::string path = "B0";
    for (int b = 0; b < kBones; ++b) {
        engine::ClipCurve curve;
        curve.path = path;
        curve.property = engine::ClipProperty::Rotation;
        for (int k = 0; k < 5; ++k) {
            curve.times.push_back(0.25f * k);
            // Keys alternate in sign: amplitude 30 gives -30, 30, -30, 30, -30 at 0, 0.25, 0.5,
            // 0.75 and 1, so the clip ends in the pose it began with.
            curve.values.emplace_back(amplitude * ((k % 2) ? 1.f : -1.f), 0.f, 0.f, 0.f);
        }
        clip->curves.push_back(std::move(curve));
        // Paths follow the nesting: B0, then B0/B1, then B0/B1/B2. They must spell the names and
        // the parent chain built in RunBlending.
        path += "/B";
        path += std::to_string(b + 1);
    }
    engine::LoadContext ctx("bench");
    clip->OnLoaded(ctx);
    return clip;
}

// characters of 12 bones, all crossfading between two states: one frame of sampling.
void RunBlending(benchmark::State& state, int characters) {
    engine::Assets::Clear();
    engine::Assets::Put("bench/a.json", MakeClip(30.f));
    engine::Assets::Put("bench/b.json", MakeClip(10.f));
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters = {{"Go", engine::AnimatorParameterKind::Trigger, 0.f, 0}};
    engine::AnimatorState a, b;
    a.name = "A";
    a.clip.asset = engine::Assets::Get<engine::AnimationClip>("bench/a.json");
    b.name = "B";
    b.clip.asset = engine::Assets::Get<engine::AnimationClip>("bench/b.json");
    controller->states = {a, b};
    engine::AnimatorTransition go;
    go.from = "A";
    go.to = "B";
    go.conditions = {{"Go", engine::AnimatorConditionMode::If, 0.f, -1}};
    go.duration = 1e9f;  // stays blending
    controller->transitions = {go};
    engine::LoadContext ctx("bench/controller.json");
    controller->OnLoaded(ctx);
    engine::Assets::Put("bench/controller.json", std::move(controller));

    std::vector<std::string> names;
    for (int b = 0; b < kBones; ++b) names.push_back(std::string(1, 'B').append(std::to_string(b)));
    engine::Runtime runtime({.modules = engine::Modules::None});  // advanced by hand
    engine::Scene& scene = runtime.scene();
    for (int c = 0; c < characters; ++c) {
        engine::SceneObject& root = scene.CreateObject("Character");
        // Kept inactive until the bones and the controller are in place, so the animator is not
        // activated half built.
        root.SetActive(false);
        engine::SceneObject* parent = &root;
        for (int b = 0; b < kBones; ++b) parent = &scene.CreateObject(names[b], parent);
        auto& animator = root.AddComponent<engine::Animator>();
        animator.controller.asset = engine::Assets::Get<engine::AnimatorController>("bench/controller.json");
        root.SetActive(true);
        animator.SetTrigger("Go");
    }
    // The first step after the trigger is taken outside the timed loop, so its one-off work is not
    // measured.
    engine::AnimationSystem::Advance(1.f / 60.f);
    for (auto _ : state) {
        engine::AnimationSystem::Advance(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    // Items are characters, not bones: 500 characters over 100 iterations count as 50,000.
    state.SetItemsProcessed(state.iterations() * characters);
}

void BM_Animation500x12Blending(benchmark::State& state) { RunBlending(state, 500); }
void BM_Animation2000x12Blending(benchmark::State& state) { RunBlending(state, 2000); }
BENCHMARK(BM_Animation500x12Blending)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Animation2000x12Blending)->Unit(benchmark::kMicrosecond);

}  // namespace
