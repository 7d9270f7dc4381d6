/*
 * Drives whole runtimes through frames and fixed steps to check the order of phases, which modules
 * advance, and how several runtimes live together. Components, input and tweens append to one
 * trace, so a single comparison shows how the phases interleave. Calls such as those on Time,
 * Random and Tweens name no runtime and act on the current one. Constructing a runtime makes it
 * current and its end hands back to the one before, so the order in which fixtures are built
 * decides what those calls reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../physics/PhysicsTestUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Modules;
using engine::Runtime;
using Trace = std::vector<std::string>;

// Names the phases of the frame it takes part in.
class PhaseRecorder : public engine::Component {
public:
    explicit PhaseRecorder(Trace& trace) : trace_(trace) {}
    void FixedUpdate() override { trace_.push_back("FixedUpdate"); }
    // Enter and stay leave the same word, so the expected trace holds whichever of the two a step
    // reports.
    void OnTriggerEnter(engine::Collider&) override { trace_.push_back("trigger"); }
    void OnTriggerStay(engine::Collider&) override { trace_.push_back("trigger"); }
    void Update() override { trace_.push_back("Update"); }
    void LateUpdate() override { trace_.push_back("LateUpdate"); }
    engine::Routine EveryFrame() {
        // Never finishes: each resume records once and then waits for the next frame, which gives
        // one entry a frame.
        for (;;) {
            trace_.push_back("routine");
            co_await engine::NextFrame{};
        }
    }

private:
    Trace& trace_;
};

TEST(RuntimeFrame, RunsThePhasesInTheirOrder) {
    PhysicsFixture f(Modules::Physics | Modules::Tweens);
    Trace& trace = f.trace;
    f.Box(f.Object("floor", {0.f, 0.f, 0.f}), {4.f, 1.f, 4.f});
    engine::SceneObject& sensor = f.Object("sensor", {0.f, 0.f, 0.f}, "Character");
    f.Box(sensor, {1.f, 1.f, 1.f}, true);
    engine::Rigidbody& body = sensor.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    PhaseRecorder& recorder = sensor.AddComponent<PhaseRecorder>(trace);
    recorder.StartRoutine(recorder.EveryFrame());
    f.runtime.SetInputSources([&] { trace.push_back("input"); });
    // Ten seconds outlast the 0.06 s of both frames, so the tween is still running in the measured
    // one.
    engine::Tweens::To([&](float) { trace.push_back("tween"); }, 0.f, 1.f, 10.f);
    f.Frames(1, 0.02f);  // starts everything
    trace.clear();
    f.Frames(1, 0.04f);  // two physics steps
    EXPECT_EQ(trace, (Trace{"input", "FixedUpdate", "trigger", "FixedUpdate", "trigger", "Update", "routine", "tween",
                            "LateUpdate"}));
}

TEST(RuntimeFrame, ModulesLeftOutAreNotAdvancedAndTheClockTimesTheOthers) {
    // Static, so the clock lambdas reach it without a capture; it outlives the test body, hence
    // the reset for a repeated run.
    static double ticks = 0.0;
    ticks = 0.0;
    RuntimeFixture f({.modules = Modules::Physics | Modules::Animation, .clock = [] { return ++ticks; }});
    float value = 0.f;
    engine::Tweens::To([&](float v) { value = v; }, 0.f, 1.f, 1.f);
    // Three frames of 0.04 s hold two steps of 0.02 s each: six physics runs, but three animation
    // runs. Each physics run adds the one tick between its two clock reads, so the total is 6.0.
    f.Frames(3, 0.04f);
    EXPECT_EQ(value, 0.f) << "tweens are not a module of this runtime";
    const engine::ModuleTime& physics = f.runtime.timeIn(Modules::Physics);
    EXPECT_EQ(physics.runs, 6) << "once a step";
    EXPECT_EQ(physics.last, 1.0);  // one tick between the reads around it
    EXPECT_EQ(physics.seconds, 6.0);
    EXPECT_EQ(f.runtime.timeIn(Modules::Animation).runs, 3) << "once a frame";
    EXPECT_EQ(f.runtime.timeIn(Modules::Tweens).runs, 0);

    RuntimeFixture fine({.modules = Modules::Physics, .fixedDeltaTime = 0.01f, .clock = [] { return ++ticks; }});
    fine.Frames(1, 0.04f);
    EXPECT_EQ(fine.runtime.timeIn(Modules::Physics).runs, 4) << "the definition's step";
}

TEST(Runtimes, LiveSideBySideWithStateOfTheirOwn) {
    PhysicsFixture a(Modules::Physics | Modules::Tweens);
    engine::SceneObject& first = a.Character("a", {0.f, 5.f, 0.f}).object();
    float tweened = 0.f;
    engine::Tweens::To([&](float v) { tweened = v; }, 0.f, 1.f, 1.f).SetEase(engine::Ease::Linear);
    // Taken before b exists, so it is the first value of a's generator, to be matched by the first
    // one drawn in b.
    const float drawnInA = engine::Random::Global().Value();

    PhysicsFixture b(Modules::Physics | Modules::Tweens);  // current from here on
    engine::SceneObject& second = b.Character("b", {0.f, 5.f, 0.f}).object();
    EXPECT_EQ(engine::Random::Global().Value(), drawnInA) << "the same seed, a generator of its own";
    b.Steps(10);
    EXPECT_LT(second.position().y, 5.f);
    EXPECT_EQ(first.position().y, 5.f) << "stepping one runtime leaves the other's body alone";
    EXPECT_EQ(tweened, 0.f);
    EXPECT_EQ(engine::PhysicsWorld::BodyCount(), 1u);
    EXPECT_EQ(engine::Time::frameCount(), 10u);
    {
        // Inside this block the same calls answer for a: its own single body, and a frame count
        // still at 0 after b's ten.
        Runtime::MakeCurrent use(a.runtime);
        EXPECT_EQ(&engine::Scene::Current(), &a.scene);
        EXPECT_EQ(engine::PhysicsWorld::BodyCount(), 1u);
        EXPECT_EQ(engine::Time::frameCount(), 0u);
    }
    EXPECT_EQ(&Runtime::Current(), &b.runtime) << "the scope hands back";

    a.Steps(10);  // runs with a current, and leaves b current
    EXPECT_EQ(&Runtime::Current(), &b.runtime);
    EXPECT_EQ(first.position(), second.position()) << "equal runtimes step alike";
    // Ten steps of 0.02 s cover 0.2 s of a one-second tween, and linear easing makes that fraction
    // the value itself.
    EXPECT_FLOAT_EQ(tweened, 0.2f);
}

TEST(Runtimes, EachIsCurrentUntilItEndsAndHandsBack) {
    EXPECT_FALSE(Runtime::HasCurrent());
    {
        Runtime outer;
        EXPECT_EQ(&Runtime::Current(), &outer);
        {
            Runtime inner({.modules = Modules::None});
            EXPECT_EQ(&Runtime::Current(), &inner);
        }
        EXPECT_EQ(&Runtime::Current(), &outer);
    }
    EXPECT_FALSE(Runtime::HasCurrent());
}

TEST(RuntimesDeathTest, AFrontFunctionWithNoRuntimeIsAnAssertion) {
    // With a runtime current the call below would not die, so the test stops here if one is left
    // over.
    ASSERT_FALSE(Runtime::HasCurrent());
    EXPECT_DEATH(engine::Time::deltaTime(), "assertion failed: HasCurrent\\(\\)");
}

}  // namespace
