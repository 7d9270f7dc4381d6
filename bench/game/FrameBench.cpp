#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/core/AllocationCounter.h"
#include "bench/game/ShippedLevel.h"
#include "tests/support/LevelParts.h"

#include "characters/HPController.h"
#include "characters/Player.h"
#include "characters/PlayerSphere.h"
#include "engine/animation/internal/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "horde/ZombieHandler.h"
#include "upgrades/GradeHandler.h"
#include "world/Level.h"
#include "world/XPHandler.h"

namespace {

constexpr float kFloorGap = 5.f;
constexpr int kFloors = 4;
constexpr float kFloorWidth = 6000.f;  // the horde's formation is 1.3 units per zombie
constexpr float kPlayerSpeed = 6.f;
constexpr int kSetUpFrames = 120;      // two seconds: every component started, the horde moving
constexpr int kTimedFrames = 600;      // ten more seconds of walking, the same for every size
constexpr float kEnemiesFrom = 150.f;  // the ground floor's enemies, beyond the player's walk

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A level of N characters built from the shipped templates: one enemy for every four zombies,
// the horde in its formation on the ground floor behind the player (zombie n keeps 1.3 n units
// back), the enemies patrolling on every floor. The player walks steadily to the right, away
// from the horde and short of the enemies, so the whole horde follows through every frame.
class FrameScene {
public:
    explicit FrameScene(int characters) {
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        engine::PhysicsSettings::LoadDefault();
        engine::Template* zombie = Template("templates/characters/zombie.json");
        engine::Template* enemy = Template("templates/characters/enemy.json");

        GradeHandler& grades = bench::AddGameCore(scene_);
        root_ = &scene_.CreateObject("Level");
        Level& level = root_->AddComponent<Level>();
        ZombieHandler& horde = root_->AddComponent<ZombieHandler>();
        root_->AddComponent<XPHandler>();
        level.ZombieTemplate.asset = zombie;
        horde.zombieSpawnAnimation.asset = Template("templates/characters/spawn_zombie.json");
        for (int f = 0; f < kFloors; ++f) LevelParts::AddFloor(scene_, *root_, f * kFloorGap, kFloorWidth);
        Player& player = LevelParts::AddPlayer(scene_, *root_, glm::vec3(0.f));

        // What the characters hold is what the heap gains from here to the end of the set-up.
        const uint64_t bytesBefore = bench::LiveBytes(), blocksBefore = bench::LiveBlocks();
        const size_t componentsBefore = scene_.ComponentCount();
        const int enemies = characters / 5;
        const int zombies = characters - enemies;
        for (int i = 0; i < zombies; ++i)
            engine::Instantiate(*zombie, root_)->SetPosition({-1.3f * static_cast<float>(i + 1) - 0.5f, 0.f, 0.f});
        for (int i = 0; i < enemies; ++i) {
            const int floor = i % kFloors;
            const float x = kEnemiesFrom + 8.f * static_cast<float>(i / kFloors) - (floor == 0 ? 0.f : 600.f);
            engine::Instantiate(*enemy, root_)->SetPosition({x, floor * kFloorGap, 0.f});
        }
        level.Initialize();
        grades.OnLevelGrades.MaxZombieCount = characters;
        player.HPController->AddHP(1e9f);
        for (int i = 0; i < kSetUpFrames; ++i) Frame();
        bytesPerCharacter_ = static_cast<double>(bench::LiveBytes() - bytesBefore) / characters;
        blocksPerCharacter_ = static_cast<double>(bench::LiveBlocks() - blocksBefore) / characters;
        componentsPerCharacter_ = static_cast<double>(scene_.ComponentCount() - componentsBefore) / characters;
        physicsBefore_ = runtime_.timeIn(engine::Modules::Physics).seconds;
        animationBefore_ = runtime_.timeIn(engine::Modules::Animation).seconds;
        frames_ = 0;
    }

    void Frame() {
        engine::SceneObject& player = Player::Instance()->object();
        player.SetPosition(player.position() + glm::vec3(kPlayerSpeed / 60.f, 0.f, 0.f));
        runtime_.Frame(1.f / 60.f);
        ++frames_;
    }

    // Frames up to and including the next one with a physics step: that step's CPU time.
    double FrameToNextStep() {
        const engine::ModuleTime& physics = runtime_.timeIn(engine::Modules::Physics);
        for (const int steps = physics.runs; physics.runs == steps;) Frame();
        return physics.last;
    }

    void Report(benchmark::State& state) const {
        state.counters["objects"] = static_cast<double>(scene_.ObjectCount());
        state.counters["bytesPerCharacter"] = bytesPerCharacter_;
        state.counters["blocksPerCharacter"] = blocksPerCharacter_;
        state.counters["componentsPerCharacter"] = componentsPerCharacter_;
        const double frames = frames_ > 0 ? frames_ : 1;
        const double physics = runtime_.timeIn(engine::Modules::Physics).seconds - physicsBefore_;
        const double animation = runtime_.timeIn(engine::Modules::Animation).seconds - animationBefore_;
        state.counters["physicsMsPerFrame"] = 1e3 * physics / frames;
        state.counters["animationMsPerFrame"] = 1e3 * animation / frames;
        state.counters["walked"] = Player::Instance()->object().position().x;
    }

    size_t objects() const { return scene_.ObjectCount(); }

private:
    static engine::Template* Template(const char* path) { return engine::Assets::Get<engine::Template>(path); }

    engine::LogCapture log_;  // the bare level has no camera rig
    // Physics and animation timed with the thread's CPU clock.
    engine::Runtime runtime_{
        {.modules = engine::Modules::Physics | engine::Modules::Animation | engine::Modules::Tweens,
         .seed = 11,
         .clock = CpuSeconds}};
    engine::Scene& scene_ = runtime_.scene();
    engine::SceneObject* root_ = nullptr;
    int frames_ = 0;
    double physicsBefore_ = 0.0, animationBefore_ = 0.0;
    double bytesPerCharacter_ = 0.0, blocksPerCharacter_ = 0.0, componentsPerCharacter_ = 0.0;
};

// One 60 fps frame of game logic, physics (50 Hz, amortised) and animation, without drawing,
// with the CPU time of physics and animation inside it as counters.
void BM_Frame(benchmark::State& state) {
    FrameScene level(static_cast<int>(state.range(0)));
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        level.Frame();
        benchmark::ClobberMemory();
    }
    // Heap allocations over the timed frames, once the level has run for two seconds.
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocations"] = allocations;
    state.counters["allocsPerFrame"] = allocations / static_cast<double>(state.iterations());
    level.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

// One physics step of the same level: the characters' bodies (a character box and a ragdoll of
// kinematic bones each), joints, colliders and trigger hooks, with the game running in between.
// The time is the step's own CPU time, read around it: the benchmark's pause and resume cost
// more than a small step.
void BM_PhysicsStepCharacters(benchmark::State& state) {
    FrameScene level(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(level.FrameToNextStep());
    level.Report(state);
}
BENCHMARK(BM_PhysicsStepCharacters)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames * 5 / 6)
    ->UseManualTime();

}  // namespace
