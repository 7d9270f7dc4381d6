#include <benchmark/benchmark.h>

#include "bench/core/AllocationCounter.h"

#include "characters/HPController.h"
#include "characters/MeshHandler.h"
#include "characters/Player.h"
#include "characters/PlayerSphere.h"
#include "core/GameCore.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "horde/ZombieHandler.h"
#include "upgrades/GradeHandler.h"
#include "world/Floor.h"
#include "world/Level.h"
#include "world/Platform.h"
#include "world/SurfacePosition.h"
#include "world/XPHandler.h"

namespace {

constexpr float kFloorGap = 5.f;
constexpr int kFloors = 4;
constexpr float kFloorWidth = 6000.f;  // the horde's formation is 1.3 units per zombie

// A level of N characters built from the shipped templates: one enemy for every four zombies,
// the horde in its formation on the ground floor behind the walking player (zombie n keeps
// 1.3 n units back), the enemies patrolling on every floor.
class FrameScene {
public:
    explicit FrameScene(int characters) {
        engine::Time::Reset();
        engine::Scene::SetCurrent(&scene_);
        engine::Random::Global().Seed(11);
        loop_.physicsStep = engine::PhysicsWorld::Step;
        loop_.advanceAnimation = engine::AnimationSystem::Advance;
        loop_.advanceTweens = engine::Tweens::Update;
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        if (const engine::PhysicsSettings* settings = engine::PhysicsSettings::LoadDefault()) settings->Apply();

        engine::SceneObject& core = scene_.CreateObject("Core");
        GradeHandler& grades = core.AddComponent<GradeHandler>();
        core.AddComponent<GameCore>().gradeHandler.Reset(&grades);  // the tuning values' owner
        grades.Init();
        root_ = &scene_.CreateObject("Level");
        Level& level = root_->AddComponent<Level>();
        ZombieHandler& horde = root_->AddComponent<ZombieHandler>();
        root_->AddComponent<XPHandler>();
        level.ZombieTemplate.asset = Template("templates/characters/zombie.json");
        horde.zombieSpawnAnimation.asset = Template("templates/characters/spawn_zombie.json");
        for (int f = 0; f < kFloors; ++f) AddFloor(f * kFloorGap);
        Player& player = AddPlayer();

        const int enemies = characters / 5;
        const int zombies = characters - enemies;
        const engine::Template* zombie = Template("templates/characters/zombie.json");
        for (int i = 0; i < zombies; ++i)
            engine::Instantiate(*zombie, root_)->SetPosition({-1.3f * static_cast<float>(i + 1) - 0.5f, 0.f, 0.f});
        const engine::Template* enemy = Template("templates/characters/enemy.json");
        for (int i = 0; i < enemies; ++i) {
            const int floor = i % kFloors;
            const float x = 60.f + 8.f * static_cast<float>(i / kFloors) - (floor == 0 ? 0.f : 400.f);
            engine::Instantiate(*enemy, root_)->SetPosition({x, floor * kFloorGap, 0.f});
        }
        level.Initialize();
        grades.OnLevelGrades.MaxZombieCount = characters;
        player.HPController->AddHP(1e9f);
        for (int i = 0; i < 120; ++i) Frame();  // every component started, the horde moving
    }
    ~FrameScene() {
        engine::Tweens::KillAll();
        engine::Scene::SetCurrent(nullptr);
    }

    // The player walks to and fro over 20 units at its speed and the horde follows, clear of
    // the enemies, so that every frame does the same kind of work.
    void Frame() {
        engine::SceneObject& player = Player::Instance()->object();
        const glm::vec3 p = player.position();
        if (p.x >= 20.f) direction_ = -1.f;
        if (p.x <= 0.f) direction_ = 1.f;
        player.SetPosition(p + glm::vec3(direction_ * 6.f / 60.f, 0.f, 0.f));
        loop_.Frame(1.f / 60.f);
    }

    size_t objects() const { return scene_.ObjectCount(); }

private:
    static engine::Template* Template(const char* path) { return engine::Assets::Get<engine::Template>(path); }

    void AddFloor(float y) {
        engine::SceneObject& f = scene_.CreateObject("Floor", root_);
        f.AddComponent<Floor>();
        engine::SceneObject& p = scene_.CreateObject("Platform", &f);
        p.SetPosition({0.f, y - 0.25f, 0.f});
        p.AddComponent<Platform>();
        p.AddComponent<engine::BoxCollider>().size = {kFloorWidth, 0.5f, 3.f};
        engine::SceneObject& marker = scene_.CreateObject("Surface", &p);
        marker.AddComponent<SurfacePosition>();
        marker.SetPosition({0.f, y, 0.f});
    }

    Player& AddPlayer() {
        engine::SceneObject& p = scene_.CreateObject("Player", root_);
        p.SetLayer(engine::Layers::NameToLayer("Character"));
        auto& box = p.AddComponent<engine::BoxCollider>();
        box.center = {0.f, 0.9f, 0.f};
        box.size = {0.6f, 1.8f, 0.6f};
        auto& body = p.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        Player& player = p.AddComponent<Player>();
        engine::SceneObject& mesh = scene_.CreateObject("Body", &p);
        engine::SceneObject& eye = scene_.CreateObject("Eye", &mesh);
        eye.SetLocalPosition({0.f, 1.5f, 0.f});
        mesh.AddComponent<MeshHandler>().eyePoint.Reset(&eye);
        engine::SceneObject& sensing = scene_.CreateObject("Sphere", &p);
        sensing.SetLocalPosition({0.f, 2.f, 0.f});
        auto& sphere = sensing.AddComponent<PlayerSphere>();
        sphere.radius = 2.5f;
        sphere.layerMask = engine::Layers::Mask("Character");
        return player;
    }

    engine::LogCapture log_;  // the bare level has no camera rig
    engine::Scene scene_;
    engine::FrameLoop loop_{scene_};
    engine::SceneObject* root_ = nullptr;
    float direction_ = 1.f;
};

// One 60 fps frame of game logic, physics (50 Hz, amortised) and animation, without drawing.
void BM_Frame(benchmark::State& state) {
    FrameScene level(static_cast<int>(state.range(0)));
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        level.Frame();
        benchmark::ClobberMemory();
    }
    // Heap allocations per frame once the level has run for two seconds (the set-up's frames).
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocations"] = allocations;
    state.counters["objects"] = static_cast<double>(level.objects());
    state.counters["allocsPerFrame"] = allocations / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
