/*
 * Checks the life of a single tween: starting, easing, delay, looping, completion, replay and
 * being killed. The tests create tweens that write into local variables, advance the store by hand
 * with Step, and read back both the values and the state seen through the handle. By default a
 * tween that completes is removed from the store, which is why many checks look at IsActive and
 * ActiveCount. The last tests change the store from inside callbacks and through targets.
 */
#include <gtest/gtest.h>

#include "TweenTestUtil.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

// The start of -1 lies outside the tween's range, so an early write would show. The four further
// steps reach 1.25 s, past the end: the value must stop at 10 and the callbacks must not repeat.
TEST_F(TweenFixture, RunsToTheEndCompletesOnceAndIsKilled) {
    float value = -1.f;
    int completed = 0, killed = 0;
    Tween t = Linear(value, 0.f, 10.f, 1.f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_EQ(value, -1.f);  // nothing happens before the first update
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Step(0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    float value = 0.f;
    Tweens::To([&](float v) { value = v; }, 0.f, 1.f, 1.f);
    Step(0.5f);
    // OutQuad is 1 - (1 - t)^2, so half-way gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenFixture, CurveEaseIsReadOverItsOwnTimeRange) {
    float value = 0.f;
    // Keys from 0 to 2 s, used as progress over the tween's 1 s.
    Tweens::To([&](float v) { value = v; }, 0.f, 10.f, 1.f)
        .SetEase(engine::AnimationCurve::Linear(0.f, 0.f, 2.f, 0.5f));
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
}

TEST_F(TweenFixture, DelayWaitsAndRelativeEndsAddToTheStart) {
    float value = 0.f;
    Tweens::To([&](float v) { value = v; }, 1.f, 2.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative();
    Step(0.4f);
    // The start value of 1 is not written while the delay runs, so the variable keeps its own 0.
    EXPECT_EQ(value, 0.f);
    Step(0.6f);                      // 0.1 s past the delay, plus 0.5
    EXPECT_NEAR(value, 2.f, 1e-5f);  // halfway from 1 to 1 + 2
}

TEST_F(TweenFixture, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.f, unscaled = 0.f;
    Linear(scaled, 0.f, 1.f, 1.f);
    Linear(unscaled, 0.f, 1.f, 1.f).SetUpdate(true);
    // Update takes the scaled step first and the unscaled one second; Step passes the same number
    // for both, so this test calls it directly.
    Tweens::Update(0.f, 0.5f);  // time scale 0
    EXPECT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenFixture, LoopTypes) {
    struct Case {
        LoopType type;
        // Expected values at 1.5 s and 2.0 s, half-way through the second pass and at its end.
        float at1_5, at2_0;
    };
    const Case cases[] = {
        {LoopType::Restart, 5.f, 0.f},  // at a boundary: the start of the next pass
        {LoopType::Yoyo, 5.f, 0.f},
        {LoopType::Incremental, 15.f, 20.f},
    };
    for (const Case& c : cases) {
        Tweens::KillAll();
        float value = 0.f;
        Tween t = Linear(value, 0.f, 10.f, 1.f).SetLoops(3, c.type);
        // With passes of 1 s, 1.5 s is half-way through the second: Restart counts up to 5, Yoyo
        // comes down from 10 to 5, and Incremental adds 5 to the 10 already gained.
        Step(0.5f, 3);
        EXPECT_FLOAT_EQ(value, c.at1_5) << static_cast<int>(c.type);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.at2_0) << static_cast<int>(c.type);
        EXPECT_EQ(t.CompletedLoops(), 2);
        Step(1.f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    float value = 0.f;
    int completed = 0;
    Tween t = Linear(value, 0.f, 1.f, 0.5f).SetLoops(-1).OnComplete([&] { ++completed; });
    // This covers 100 s, or about 200 passes of 0.5 s.
    Step(0.1f, 1000);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();  // has no end to go to
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenFixture, PlayBackwardsFromTheCompletionCallbackReturnsAndStops) {
    float value = 0.f;
    // The handle is declared before the tween is built because the callback refers to it; by the
    // time the callback runs, in an update, it has been assigned.
    Tween t;
    t = Linear(value, 0.f, 10.f, 1.f).OnComplete([&] { t.PlayBackwards(); });
    Step(0.5f, 2);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_TRUE(t.IsActive());  // played again, so not auto-killed
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_FALSE(t.IsActive());  // back at its start: done
}

TEST_F(TweenFixture, AutoKillOffKeepsACompletedTweenForReplay) {
    float value = 0.f;
    Tween t = Linear(value, 0.f, 10.f, 1.f).SetAutoKill(false);
    Step(1.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.PlayBackwards();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    t.Restart();
    // Restart writes the start value at once, without waiting for an update.
    EXPECT_FLOAT_EQ(value, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenFixture, KillAndCompleteControls) {
    float a = 0.f, b = 0.f, c = 0.f;
    int completed = 0;
    Tween ta = Linear(a, 0.f, 10.f, 1.f).OnComplete([&] { ++completed; });
    Tween tb = Linear(b, 0.f, 10.f, 1.f).OnComplete([&] { ++completed; });
    Tween tc = Linear(c, 0.f, 10.f, 1.f);
    Step(0.5f);
    // Three ways to stop at half-way: a plain kill leaves 5, a kill with completion jumps to 10
    // and calls back, and a pause holds 5 but keeps the tween alive for Play and Complete.
    ta.Kill();      // stays where it is, no completion
    tb.Kill(true);  // to the end, with completion
    tc.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_FLOAT_EQ(b, 10.f);
    EXPECT_FLOAT_EQ(c, 5.f);
    EXPECT_EQ(completed, 1);
    tc.Play();
    tc.Complete();
    EXPECT_FLOAT_EQ(c, 10.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenFixture, DeadHandlesAreNoOpsEvenWhenTheirSlotIsReused) {
    float a = 0.f, b = 0.f;
    Tween dead = Linear(a, 0.f, 1.f, 1.f);
    dead.Kill();
    Tween live = Linear(b, 0.f, 10.f, 1.f);  // likely the same slot, a new generation
    // Had the dead handle reached the new tween, the delay or the pause would keep b at 0 instead
    // of 5.
    dead.SetDelay(5.f).SetLoops(3).Pause();
    dead.Kill(true);
    EXPECT_FALSE(dead.IsActive());
    EXPECT_EQ(dead.Duration(), 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 5.f);
    EXPECT_TRUE(live.IsPlaying());
    // A default-constructed handle refers to no tween and accepts the same calls.
    Tween never;
    never.Kill();
    never.Restart();
    EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweensDuringAnUpdate) {
    float a = 0.f, b = 0.f, created = 0.f;
    Tween ta, tb;
    ta = Linear(a, 0.f, 10.f, 1.f).OnUpdate([&] {
        // The first tween updates before the second, so this kill comes before b is written. It
        // then kills itself inside its own callback, after its value of 5 was written, and the one
        // tween left is the new one.
        tb.Kill();
        ta.Kill();
        Linear(created, 0.f, 10.f, 1.f);
    });
    tb = Linear(b, 0.f, 10.f, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_EQ(b, 0.f);        // killed before its turn
    EXPECT_EQ(created, 0.f);  // made during the update: first advanced by the next one
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(created, 5.f);
}

TEST_F(TweenFixture, KillAllFromACallbackEndsTheUpdateCleanly) {
    float a = 0.f, b = 0.f;
    Linear(a, 0.f, 1.f, 1.f).OnUpdate([] { Tweens::KillAll(); });
    Linear(b, 0.f, 1.f, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The store must still take and run new tweens after being emptied in the middle of an update.
    Linear(b, 0.f, 1.f, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenFixture, KillByTargetAndDeadTargetsAreKilledSilently) {
    const engine::Handle target = engine::HandleTable::Acquire();
    const engine::Handle other = engine::HandleTable::Acquire();
    float a = 0.f, b = 0.f, c = 0.f;
    int callbacks = 0;
    Linear(a, 0.f, 1.f, 1.f).SetTarget(target).OnKill([&] { ++callbacks; });
    Linear(b, 0.f, 1.f, 1.f).SetTarget(target);
    Linear(c, 0.f, 1.f, 1.f).SetTarget(other).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    // Two tweens share this target, but one has a kill callback, so two are killed and one
    // callback runs. The third tween has another target and is left alone.
    EXPECT_EQ(Tweens::Kill(target), 2);
    EXPECT_EQ(callbacks, 1);
    // Releasing the handle makes the target dead. The next update must drop its tween before
    // writing, so c stays 0.
    engine::HandleTable::Release(other);
    Step(0.5f);
    EXPECT_EQ(c, 0.f);
    EXPECT_EQ(callbacks, 1);  // no completion, no kill callback for a dead target
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    engine::HandleTable::Release(target);
}
