/*
 * Sets up one engine instance, runs its frame and tears it down. Frame switches to its own runtime
 * and sends module work through RunModule, which skips modules left out and times the rest when a
 * clock is set. Module state arrives through Adopt on first use, and the order recorded there lets
 * the destructor undo it backwards once the scene has gone.
 */
#include "engine/runtime/Runtime.h"

#include "engine/animation/internal/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Runtime::Runtime(const RuntimeDef& def) : def_(def), previous_(current_) {
    // Must come before the calls below: Time and Random act on the current runtime.
    current_ = this;
    Time::SetFixedDeltaTime(def_.fixedDeltaTime);
    Random::Global().Seed(def_.seed);
    scene_ = std::make_unique<Scene>();
}

Runtime::~Runtime() {
    {
        // Objects leave through their destroy path while every module's state still exists,
        // whichever runtime is current meanwhile.
        MakeCurrent self(*this);
        delete scene_.get();  // still reachable through scene() while its objects leave
        // The scene was deleted above, so the pointer is only let go; a reset would delete it
        // twice.
        scene_.release();
        AudioSystem::Shutdown();
        for (auto id = madeInOrder_.rbegin(); id != madeInOrder_.rend(); ++id) {
            OwnedState& owned = states_[*id];
            owned.destroy(owned.state);
            owned.state = nullptr;
        }
    }
    if (current_ == this) current_ = previous_;
}

Runtime& Runtime::NoneCurrent() {
    ENGINE_ASSERT(HasCurrent());
    // With assertions off, such calls reach a runtime of their own that no frame runs.
    static Runtime* const none = [] {
        auto* runtime = new Runtime(RuntimeDef{.modules = Modules::None});
        // The constructor made this runtime current; null puts back what was there, so HasCurrent
        // stays false.
        current_ = nullptr;
        return runtime;
    }();
    return *none;
}

size_t Runtime::NewStateId() {
    static size_t next = 0;
    ENGINE_ASSERT(next < kMaxStates);
    return next++;
}

void* Runtime::Adopt(size_t id, void* state, void (*destroy)(void*)) {
    states_[id] = {state, destroy};
    madeInOrder_.push_back(id);
    return state;
}

template <class Work>
void Runtime::RunModule(uint32_t module, Work&& work) {
    if (!Runs(module)) return;
    if (!def_.clock) {
        work();
        return;
    }
    const double start = def_.clock();
    work();
    // The module must be a single bit, whose position is the slot: Audio, 1 << 3, uses times_[3].
    ModuleTime& time = times_[std::countr_zero(module)];
    time.last = def_.clock() - start;
    time.seconds += time.last;
    ++time.runs;
}

void Runtime::Frame(float realElapsed) {
    MakeCurrent self(*this);
    Time::BeginFrame(realElapsed);
    // The platform's input arrived when it polled its events, before this frame.
    if (inputSources_) inputSources_();
    RunModule(Modules::Ui, [] { UiSystem::Process(); });
    // FixedUpdate hooks run even when physics is left out; only the world's step is skipped.
    for (int steps = Time::TakeFixedSteps(); steps > 0; --steps) {
        scene_->DispatchFixedUpdate();
        RunModule(Modules::Physics, [] { PhysicsWorld::Step(Time::fixedDeltaTime()); });
    }
    scene_->DispatchUpdate();
    scene_->RunRoutines();
    RunModule(Modules::Animation, [] { AnimationSystem::Advance(Time::deltaTime()); });
    RunModule(Modules::Tweens, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    scene_->DispatchLateUpdate();
    RunModule(Modules::Audio, [] { AudioSystem::Update(Time::unscaledDeltaTime()); });
    RunModule(Modules::Render, [] { Renderer::Render(); });
    scene_->EndFrame();
}

}  // namespace engine
