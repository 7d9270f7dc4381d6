// Physics step benchmarks: a horde of character boxes walking along x on five floors of a
// 200 x 40 world, with one static trigger volume per ten characters, spread over the world or
// packed into a 30-unit band. BM_PhysicsStep is the whole step with its trigger hooks;
// BM_PhysicsBroadphase is its broadphase alone: set every box, find every overlapping pair, and
// track the pairs with volumes for their enter/exit events (pairs with scenery are the step's
// contacts and need none). The Bullet references do the same work their way: set every AABB,
// then compute the overlapping pairs, whose cache adds and removes them. A single Bullet
// broadphase also finds the pairs of two characters and rejects them by their masks, so ours
// sweeps the characters against each other too and rejects those pairs the same way: both
// sides test the same pairs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

#ifdef HORDE_HAVE_BULLET
#include <btBulletCollisionCommon.h>
#endif

namespace {

constexpr float kStep = 0.02f;
constexpr float kWorldWidth = 200.f;
constexpr int kFloors = 5;
constexpr float kFloorHeight = 8.f;  // five floors in 40 units
constexpr glm::vec3 kCharacterSize{0.5f, 1.8f, 0.5f};

struct Box {
    glm::vec3 center, size;
};

// Everything a workload places, as plain boxes, so both engines get the same scene.
struct Workload {
    std::vector<Box> platforms, triggers, characters;
    std::vector<float> speeds;
    float bandMin = 0.f, bandMax = kWorldWidth;

    Workload(int count, float band) {
        engine::Random rng(42);
        bandMin = band < kWorldWidth ? 40.f : 0.f;
        bandMax = bandMin + band;
        for (int floor = 0; floor < kFloors; ++floor) {
            const float top = floor * kFloorHeight;
            for (int piece = 0; piece < 10; ++piece)  // platform pieces of 20 units
                platforms.push_back({{piece * 20.f + 10.f, top - 0.25f, 0.f}, {20.f, 0.5f, 4.f}});
        }
        for (int i = 0; i < count; ++i) {
            const float top = rng.Range(0, kFloors) * kFloorHeight;
            const glm::vec3 feet{rng.Range(bandMin, bandMax), top, rng.Range(-1.f, 1.f)};
            characters.push_back({feet + glm::vec3(0.f, kCharacterSize.y * 0.5f, 0.f), kCharacterSize});
            speeds.push_back(rng.Range(1.f, 3.f) * (rng.Value() < 0.5f ? -1.f : 1.f));
        }
        for (int i = 0; i < count / 10; ++i) {
            const float size = rng.Range(1.f, 4.f);
            const float top = rng.Range(0, kFloors) * kFloorHeight;
            triggers.push_back({{rng.Range(bandMin, bandMax), top + size * 0.5f, 0.f}, glm::vec3(size)});
        }
    }
    // Walks every character one step along x, turning at the ends of its band.
    void Walk(std::vector<glm::vec3>& centers) {
        for (size_t i = 0; i < centers.size(); ++i) {
            float& x = centers[i].x;
            x += speeds[i] * kStep;
            if (x < bandMin || x > bandMax) speeds[i] = -speeds[i];
        }
    }
};

struct HookCounter : engine::Component {
    int64_t* count = nullptr;
    void OnTriggerEnter(engine::Collider&) override { ++*count; }
    void OnTriggerStay(engine::Collider&) override { ++*count; }
    void OnTriggerExit(engine::Collider&) override { ++*count; }
};

void RunOurs(benchmark::State& state, float band) {
    engine::Runtime runtime({.modules = engine::Modules::None});  // stepped by hand
    engine::PhysicsSettings::LoadDefault();
    engine::Scene& scene = runtime.scene();
    Workload w(static_cast<int>(state.range(0)), band);
    int64_t hooks = 0;
    auto place = [&](const Box& b, const char* layer, bool trigger) -> engine::SceneObject& {
        engine::SceneObject& o = scene.CreateObject("o");
        o.SetLayer(engine::Layers::NameToLayer(layer));
        o.SetPosition(b.center);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = b.size;
        box.isTrigger = trigger;
        return o;
    };
    for (const Box& b : w.platforms) place(b, "Default", false);
    for (const Box& b : w.triggers) place(b, "Trigger", true).AddComponent<HookCounter>().count = &hooks;
    std::vector<engine::SceneObject*> movers;
    std::vector<glm::vec3> centers;
    for (const Box& b : w.characters) {
        engine::SceneObject& o = place(b, "Character", false);
        o.AddComponent<engine::Rigidbody>().freezeRotation = true;
        movers.push_back(&o);
        centers.push_back(b.center);
    }
    engine::PhysicsWorld::Step(kStep);
    for (auto _ : state) {
        for (size_t i = 0; i < movers.size(); ++i) centers[i] = movers[i]->localPosition();
        w.Walk(centers);
        for (size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(centers[i]);
        engine::PhysicsWorld::Step(kStep);
    }
    state.counters["hooks/step"] = benchmark::Counter(static_cast<double>(hooks) / state.iterations());
    state.counters["contacts"] = static_cast<double>(engine::PhysicsWorld::TriggerContactCount());
}

void BM_PhysicsStep(benchmark::State& state) { RunOurs(state, kWorldWidth); }
void BM_PhysicsStepPacked(benchmark::State& state) { RunOurs(state, 30.f); }
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepPacked)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

engine::Bounds BoundsOf(const glm::vec3& center, const glm::vec3& size) { return {center, size * 0.5f}; }

void RunBroadphase(benchmark::State& state, float band) {
    Workload w(static_cast<int>(state.range(0)), band);
    engine::SweepList characters, scenery, volumes;
    uint32_t serial = 1;
    // Slots index one table of every box: scenery, then volumes, then characters.
    for (const Box& b : w.platforms) scenery.Add(int(serial - 1), serial, BoundsOf(b.center, b.size)), ++serial;
    for (const Box& b : w.triggers) volumes.Add(int(serial - 1), serial, BoundsOf(b.center, b.size)), ++serial;
    const int firstCharacter = int(serial - 1);
    std::vector<glm::vec3> centers;
    for (const Box& b : w.characters) {
        characters.Add(int(serial - 1), serial, BoundsOf(b.center, b.size));
        ++serial;
        centers.push_back(b.center);
    }
    scenery.Sort();
    volumes.Sort();
    // As in the step: pairs with scenery are contacts for this step only; pairs with volumes are
    // tracked from step to step for their enter and exit events.
    engine::PairTracker tracker;
    std::vector<std::pair<int, int>> contacts;
    int64_t changes = 0, rejected = 0;
    auto reject = [&](const engine::SweepEntry&, const engine::SweepEntry&) { ++rejected; };
    auto contact = [&](const engine::SweepEntry& a, const engine::SweepEntry& b) {
        contacts.push_back({a.slot, b.slot});
    };
    auto pair = [&](const engine::SweepEntry& a, const engine::SweepEntry& b) {
        changes += tracker.Touch(a.serial, a.slot, b.serial, b.slot) == engine::PairEvent::Enter;
    };
    for (auto _ : state) {
        w.Walk(centers);
        for (engine::SweepEntry& e : characters.entries)
            engine::SweepList::SetBounds(e, BoundsOf(centers[e.slot - firstCharacter], kCharacterSize));
        characters.Sort();
        contacts.clear();
        tracker.BeginStep();
        engine::SweepPairs(characters, scenery, contact);
        engine::SweepPairs(characters, volumes, pair);
        engine::SweepSelf(characters, reject);
        tracker.EndStep([&](const engine::TrackedPair&) { ++changes; });
    }
    state.counters["contacts"] = static_cast<double>(tracker.size() + contacts.size());
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(changes) / state.iterations());
    state.counters["rejected/step"] = benchmark::Counter(static_cast<double>(rejected) / state.iterations());
}

void BM_PhysicsBroadphase(benchmark::State& state) { RunBroadphase(state, kWorldWidth); }
void BM_PhysicsBroadphasePacked(benchmark::State& state) { RunBroadphase(state, 30.f); }
BENCHMARK(BM_PhysicsBroadphase)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBroadphasePacked)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

#ifdef HORDE_HAVE_BULLET

enum Group : int { kScenery = 1, kCharacter = 2, kVolume = 4 };

btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Bullet's broadphase over the same boxes: characters meet scenery and volumes, nothing else.
template <class MakeBroadphase>
void RunBullet(benchmark::State& state, float band, MakeBroadphase make) {
    Workload w(static_cast<int>(state.range(0)), band);
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    std::unique_ptr<btBroadphaseInterface> broadphase = make();
    auto add = [&](const Box& b, int group, int mask) {
        return broadphase->createProxy(Bt(b.center - b.size * 0.5f), Bt(b.center + b.size * 0.5f), BOX_SHAPE_PROXYTYPE,
                                       nullptr, group, mask, &dispatcher);
    };
    for (const Box& b : w.platforms) add(b, kScenery, kCharacter);
    for (const Box& b : w.triggers) add(b, kVolume, kCharacter);
    std::vector<btBroadphaseProxy*> movers;
    std::vector<glm::vec3> centers;
    for (const Box& b : w.characters) {
        movers.push_back(add(b, kCharacter, kScenery | kVolume));
        centers.push_back(b.center);
    }
    broadphase->calculateOverlappingPairs(&dispatcher);
    const glm::vec3 half = kCharacterSize * 0.5f;
    for (auto _ : state) {
        w.Walk(centers);
        for (size_t i = 0; i < movers.size(); ++i)
            broadphase->setAabb(movers[i], Bt(centers[i] - half), Bt(centers[i] + half), &dispatcher);
        broadphase->calculateOverlappingPairs(&dispatcher);
    }
    state.counters["contacts"] = broadphase->getOverlappingPairCache()->getNumOverlappingPairs();
    for (btBroadphaseProxy* p : movers) broadphase->destroyProxy(p, &dispatcher);
}

std::unique_ptr<btBroadphaseInterface> Dbvt() { return std::make_unique<btDbvtBroadphase>(); }
std::unique_ptr<btBroadphaseInterface> Sweep() {
    return std::make_unique<btAxisSweep3>(btVector3(-10.f, -10.f, -10.f), btVector3(kWorldWidth + 10.f, 50.f, 10.f),
                                          16384, nullptr, true);
}

void BM_PhysicsBulletDbvt(benchmark::State& state) { RunBullet(state, kWorldWidth, Dbvt); }
void BM_PhysicsBulletSweep(benchmark::State& state) { RunBullet(state, kWorldWidth, Sweep); }
void BM_PhysicsBulletDbvtPacked(benchmark::State& state) { RunBullet(state, 30.f, Dbvt); }
void BM_PhysicsBulletSweepPacked(benchmark::State& state) { RunBullet(state, 30.f, Sweep); }
BENCHMARK(BM_PhysicsBulletDbvt)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBulletSweep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBulletDbvtPacked)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBulletSweepPacked)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
