/*
 * Exercises coroutine routines owned by a component, from their first step to their release.
 * Runner appends a word to steps at each point it reaches, so comparing that list after a number
 * of frames shows where a routine is waiting. A frame is a sixtieth of a second, and the frame
 * counts are chosen to land clearly before or after a wait ends.
 */
#include <gtest/gtest.h>

#include "SceneTestUtil.h"

namespace {

struct Runner : engine::Component {
    std::vector<std::string> steps;

    engine::Routine Waits() {
        steps.push_back("begin");
        co_await engine::NextFrame{};
        steps.push_back("frame");
        co_await engine::WaitSeconds{0.5f};
        steps.push_back("half-second");
        co_await Child();
        steps.push_back("after-child");
    }
    engine::Routine Child() {
        steps.push_back("child-begin");
        co_await engine::WaitSeconds{0.1f};
        steps.push_back("child-end");
    }
    engine::Routine Unscaled() {
        co_await engine::WaitSecondsUnscaled{0.2f};
        steps.push_back("unscaled");
    }
};

}  // namespace

TEST(Routines, RunAtOnceThenResumeOnFramesAndScaledTime) {
    SceneFixture f;
    Runner& r = f.scene.CreateObject("r").AddComponent<Runner>();
    // Calling Waits() only creates the routine; its body begins when StartRoutine takes it.
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"begin"})) << "the first step runs inside StartRoutine";
    f.Frames(1);
    EXPECT_EQ(r.steps.back(), "frame");
    f.Frames(29);  // 0.483 s
    EXPECT_EQ(r.steps.back(), "frame");
    // 31 frames since the wait began make 0.517 s, past the 0.5 s asked for.
    f.Frames(2);
    EXPECT_EQ(r.steps.back(), "child-begin") << "an awaited routine starts at once";
    // Seven frames are 0.117 s, enough for the child's 0.1 s; its end resumes the parent in the
    // same run of frames.
    f.Frames(7);
    EXPECT_EQ(r.steps.back(), "after-child");
    f.Frames(1);
    EXPECT_EQ(f.scene.RoutineCount(), 0u) << "finished routines are freed";
}

TEST(Routines, ATimeScaleOfZeroHoldsScaledWaitsButNotUnscaledOnes) {
    SceneFixture f;
    Runner& r = f.scene.CreateObject("r").AddComponent<Runner>();
    r.StartRoutine(r.Waits());
    r.StartRoutine(r.Unscaled());
    f.Frames(1);
    engine::Time::SetTimeScale(0.f);
    // Two seconds of real frames pass, far beyond the 0.2 s unscaled wait, while the scaled wait
    // gains nothing.
    f.Frames(120);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"begin", "frame", "unscaled"}));
    engine::Time::SetTimeScale(1.f);
    f.Frames(31);
    EXPECT_EQ(r.steps.back(), "child-begin");
}

TEST(Routines, StopWhenTheObjectIsDeactivatedOrTheComponentDestroyed) {
    SceneFixture f;
    engine::SceneObject& o = f.scene.CreateObject("r");
    Runner& r = o.AddComponent<Runner>();
    r.StartRoutine(r.Waits());
    o.SetActive(false);
    // Reactivating must not revive the routine, so the 60 frames below add no step.
    o.SetActive(true);
    f.Frames(60);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"begin"})) << "deactivation stopped it for good";

    o.SetActive(false);
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.steps.size(), 1u) << "a routine cannot start on an inactive object";

    o.SetActive(true);
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.steps.size(), 2u);  // its first step ran at once
    // The reference r must not be used from here on, so only the scene's routine count is checked.
    engine::Destroy(r);
    f.Frames(60);  // a routine outliving its component would write into freed memory here
    EXPECT_EQ(f.scene.RoutineCount(), 0u);
}

TEST(Routines, ARoutineMayDestroyItsOwnObject) {
    SceneFixture f;
    struct SelfDestruct : engine::Component {
        int after = 0;
        engine::Routine Run() {
            co_await engine::NextFrame{};
            // Destruction is deferred: the component has to stay alive for the increment that
            // follows, and is gone once this frame ends.
            engine::Destroy(object());
            ++after;  // runs on to its next wait, then never again
            co_await engine::NextFrame{};
            ++after;
        }
    };
    SelfDestruct& s = f.scene.CreateObject("s").AddComponent<SelfDestruct>();
    s.StartRoutine(s.Run());
    f.Frames(1);
    EXPECT_EQ(f.scene.ObjectCount(), 0u);
    EXPECT_EQ(f.scene.RoutineCount(), 0u);
}
