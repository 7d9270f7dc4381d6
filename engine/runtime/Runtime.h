#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace engine {

class Scene;

// The engine modules a runtime runs in its frame. A module left out keeps its state (its
// components still register) but is not advanced.
struct Modules {
    enum : uint32_t {
        None = 0,
        Physics = 1u << 0,
        Animation = 1u << 1,
        Tweens = 1u << 2,
        Audio = 1u << 3,
        Ui = 1u << 4,
        Render = 1u << 5,
        All = Physics | Animation | Tweens | Audio | Ui | Render,
    };
};

struct RuntimeDef {
    uint32_t modules = Modules::All;
    float fixedDeltaTime = Time::kFixedDeltaTime;  // the physics step
    uint64_t seed = Random::kDefaultSeed;          // of the global random numbers
    // When set, the time of every module's work in the frame is read with it (a benchmark's CPU
    // clock, in seconds) and kept in Runtime::timeIn.
    double (*clock)() = nullptr;
};

// What a module's work in the frame took, as read with RuntimeDef::clock.
struct ModuleTime {
    double seconds = 0.0;  // all runs so far
    double last = 0.0;     // the last run
    int runs = 0;          // physics runs once per step, the others once per frame
};

// One engine instance: the scene and every piece of the engine's mutable state (physics world,
// tweens, animators, audio, UI, time, input, screen, random numbers, stored settings, service
// records), and the frame that runs them in their fixed order. The engine's static front
// functions (Time::deltaTime, Tweens::To, Physics::SphereCast, ...) act on the current runtime.
//
// A runtime becomes current when it is made and hands back to the one it replaced when it ends;
// runtimes alive at once end in the reverse order of their making. MakeCurrent switches for a
// scope. Calling a front function with no current runtime is a programmer error.
class Runtime {
public:
    explicit Runtime(const RuntimeDef& def = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (current_) [[likely]]
            return *current_;
        return NoneCurrent();
    }
    static bool HasCurrent() { return current_ != nullptr; }

    // Makes a runtime current until the end of the scope.
    class MakeCurrent {
    public:
        explicit MakeCurrent(Runtime& runtime) : previous_(current_) { current_ = &runtime; }
        ~MakeCurrent() { current_ = previous_; }
        MakeCurrent(const MakeCurrent&) = delete;
        MakeCurrent& operator=(const MakeCurrent&) = delete;

    private:
        Runtime* previous_;
    };

    // One frame, with this runtime current: time, input (the platform's, polled before, then the
    // input sources, then the UI's pointer pass), physics steps with FixedUpdate, Update,
    // routines, animation, tweens, LateUpdate, audio and render, end of frame.
    void Frame(float realElapsed);
    // Code that writes input after the platform's and before the UI sees it (the bot, a replay
    // recorder); replaces the one set before.
    void SetInputSources(std::function<void()> sources) { inputSources_ = std::move(sources); }

    Scene& scene() { return *scene_; }
    const RuntimeDef& def() const { return def_; }
    bool Runs(uint32_t module) const { return (def_.modules & module) != 0; }
    const ModuleTime& timeIn(uint32_t module) const { return times_[std::countr_zero(module)]; }

    // The state of one engine module, made on first use and destroyed with the runtime (after
    // the scene, in the reverse order of making). Each module reaches it through its own
    // accessor (WorldState::Get, TweenStore::Get, ...); the type names the state, so each module
    // keeps its state in a type of its own. A few loads: the physics step asks for its world
    // for every body.
    template <class T>
    T& State() {
        void* state = states_[stateId<T>].state;
        if (!state) [[unlikely]]
            state = Make<T>();
        return *static_cast<T*>(state);
    }

private:
    struct OwnedState {
        void* state = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    static constexpr size_t kMaxStates = 64;  // the engine's modules keep about twenty
    static size_t NewStateId();
    // Numbered at start-up, before any runtime is made.
    template <class T>
    static inline const size_t stateId = NewStateId();
    template <class T>
    [[gnu::noinline]] void* Make() {
        return Adopt(stateId<T>, new T(), [](void* state) { delete static_cast<T*>(state); });
    }
    static Runtime& NoneCurrent();
    void* Adopt(size_t id, void* state, void (*destroy)(void*));
    template <class Work>
    void RunModule(uint32_t module, Work&& work);

    static inline Runtime* current_ = nullptr;
    RuntimeDef def_;
    Runtime* previous_;
    std::array<OwnedState, kMaxStates> states_{};  // by state id
    std::vector<size_t> madeInOrder_;              // state ids, to destroy in reverse
    std::unique_ptr<Scene> scene_;
    std::function<void()> inputSources_;
    std::array<ModuleTime, std::bit_width(uint32_t(Modules::All))> times_{};
};

}  // namespace engine
