/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them as a single
 * tween. The tests build it through chained calls, move time by hand with Step, and compare
 * captured variables with values worked out from the children's positions. Children are added
 * before they have run, since a started tween is refused. Further cases cover loops, backward
 * play, nesting and a callback that kills its own sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestUtil.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

// Join starts its child together with the last appended one, and the end moves to the longer of
// the two, so the interval runs from 2 to 2.5. Insert takes a time from the start and here leaves
// the end at 3.5. With the prepended second, a runs 1..2, b 1..3, d 1.5..2.5 and c 3.5..4.5.
TEST_F(TweenFixture, AppendJoinInsertAndIntervalsPlaceChildren) {
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(a, 0.f, 1.f, 1.f))     // 0..1
        .Join(Linear(b, 0.f, 1.f, 2.f))    // 0..2
        .AppendInterval(0.5f)              // end at 2.5
        .Append(Linear(c, 0.f, 1.f, 1.f))  // 2.5..3.5
        .Insert(0.5f, Linear(d, 0.f, 1.f, 1.f))
        .PrependInterval(1.f);  // everything one second later
    EXPECT_FLOAT_EQ(s.Duration(), 4.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // children run only through their sequence
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(c, 0.f);  // not reached: untouched
    EXPECT_EQ(d, 0.f);  // starts exactly now (at 1.5), still at its start
    Step(2.5f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(d, 1.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(s.IsActive());
}

// A pass is 1 s long, so "end" of the first pass and "start" of the second fall on the same
// instant; the finished pass fires first. The 5 s step must still fire every skipped callback in
// timeline order.
TEST_F(TweenFixture, CallbacksFireOncePerPassEvenWhenAFrameSkipsThem) {
    std::vector<std::string> calls;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { calls.push_back("start"); })
        .AppendInterval(1.f)
        .InsertCallback(0.5f, [&] { calls.push_back("half"); })
        .AppendCallback([&] { calls.push_back("end"); })
        .SetLoops(2)
        .OnComplete([&] { calls.push_back("complete"); });
    Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Step(5.f);  // past both passes in one frame
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "half", "end", "start", "half", "end", "complete"}));
}

TEST_F(TweenFixture, RestartLoopsRewindChildrenYoyoLoopsRunBack) {
    float value = 0.f;
    int childCompletes = 0;
    Sequence restart = Tweens::Sequence();
    restart.Append(Linear(value, 0.f, 10.f, 1.f).OnComplete([&] { ++childCompletes; })).SetLoops(3);
    Step(1.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // At 2.25 s the third pass is a quarter in, and the child has completed once for each of the
    // two finished passes.
    Step(1.f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(childCompletes, 2);

    Tweens::KillAll();
    float swing = 0.f;
    Sequence yoyo = Tweens::Sequence();
    yoyo.Append(Linear(swing, 0.f, 10.f, 1.f)).SetLoops(2, LoopType::Yoyo);
    Step(0.5f);
    EXPECT_FLOAT_EQ(swing, 5.f);
    Step(0.75f);  // a quarter of the way back
    EXPECT_FLOAT_EQ(swing, 7.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(swing, 2.5f);
    Step(1.f);
    EXPECT_FLOAT_EQ(swing, 0.f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenFixture, IncrementalSequencesCarryOnFromTheLastPass) {
    float value = 0.f;
    Sequence s = Tweens::Sequence();
    // Each pass adds the child's full change of 2: at 1.5 s that is 2 + 1 = 3, and after three
    // passes 6.
    s.Append(Linear(value, 0.f, 2.f, 1.f)).SetLoops(3, LoopType::Incremental);
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 3.f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 6.f);
}

TEST_F(TweenFixture, ASequencePlayedBackwardsAfterCompletingReturnsToItsStart) {
    float a = 0.f, b = 0.f;
    std::vector<std::string> calls;
    Sequence s;
    s = Tweens::Sequence();
    s.Append(Linear(a, 0.f, 1.f, 1.f))
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(Linear(b, 0.f, 1.f, 1.f))
        .OnComplete([&] {
            calls.push_back("complete");
            s.PlayBackwards();
        });
    // Playing backwards from the completion callback keeps the sequence alive. Its time then goes
    // 2, 1.5, 0.5 and past 0, so "middle" at 1 s fires again on the way back, while "complete"
    // does not.
    Step(2.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(b, 0.f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(1.f);
    EXPECT_FLOAT_EQ(a, 0.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "complete", "middle"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, NestedSequencesAndZeroLengthStarts) {
    float scale = 5.f, move = 0.f;
    Sequence inner = Tweens::Sequence();
    inner
        .Append(Linear(scale, 0.f, 0.f, 0.f))  // shows the start value at once
        .Append(Linear(scale, 0.f, 1.f, 1.f));
    Sequence outer = Tweens::Sequence();
    // The inner sequence fills 0.5..1.5 and the joined move 0.5..2.5, so the longer move sets the
    // total.
    outer.AppendInterval(0.5f).Append(inner).Join(Linear(move, 0.f, 4.f, 2.f));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Step(0.5f);
    EXPECT_EQ(scale, 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_FLOAT_EQ(move, 1.f);
    outer.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenFixture, SequenceEaseWarpsItsTimeline) {
    float value = 0.f;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(value, 0.f, 1.f, 1.f)).SetEase(Ease::InQuad);
    // The ease bends the sequence's own time: half-way becomes 0.5 * 0.5 = 0.25, and the linear
    // child is sampled there.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenFixture, ACallbackThatKillsItsSequenceStopsIt) {
    float after = 0.f;
    int calls = 0;
    Sequence s;
    s = Tweens::Sequence();
    // Both callbacks sit at time 0. The kill in the first must hold back the second and the tween
    // behind it within the same update.
    s.AppendCallback([&] {
         ++calls;
         s.Kill();
     })
        .AppendCallback([&] { ++calls; })
        .Append(Linear(after, 0.f, 1.f, 1.f));
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 0.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, RefusesChildrenThatCannotNest) {
    float value = 0.f;
    Tween running = Linear(value, 0.f, 1.f, 1.f);
    Step(0.1f);
    Sequence s = Tweens::Sequence();
    s.Append(running);  // already started
    s.Append(s);        // itself
    // A refused child adds no length, so the unchanged duration shows the refusal.
    EXPECT_FLOAT_EQ(s.Duration(), 0.f);
    Tween fresh = Linear(value, 0.f, 1.f, 1.f);
    Sequence other = Tweens::Sequence();
    s.Append(fresh);
    other.Append(fresh);  // already taken
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.f);
}

TEST_F(TweenFixture, GetterTweensStartFromTheValueWhenTheSequenceReachesThem) {
    float alpha = 1.f;
    auto set = [&](float v) { alpha = v; };
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::To(set, 1.f, 0.5f, 1.f).SetEase(Ease::Linear))
        .Append(Tweens::To([&] { return alpha; }, set, 0.f, 1.f).SetEase(Ease::Linear));
    alpha = 0.8f;  // changed after building: the first tween has a fixed start, the second reads
    // The second tween is half done, from 0.5 to 0, which gives 0.25. Had its getter been read
    // while building, the start would be 1 and the result 0.5.
    Step(1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.25f);  // half-way from 0.5
}
