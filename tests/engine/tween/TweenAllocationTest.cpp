/*
 * Proves that updating running tweens and sequences makes no heap allocation, by replacing the
 * global operator new with one that counts while armed. Building the tweens and the first update
 * stay outside the counted stretch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenTestUtil.h"
#include "engine/tween/TransformTweens.h"

// Counts heap allocations while armed: the steady-state update must make none.
namespace {
bool armed = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (armed) ++allocations;
    // malloc(0) may return null, which would look like running out of memory, so at least one byte
    // is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST_F(TweenFixture, SteadyStateUpdatesDoNotAllocate) {
    static float values[300];
    (void)values;
    for (int i = 0; i < 200; ++i)
        engine::Tweens::To([i](float v) { values[i] = v; }, 0.f, 1.f, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < 20; ++i) {
        engine::Sequence s = engine::Tweens::Sequence();
        s.Append(engine::Tweens::To([i](float v) { values[200 + i] = v; }, 0.f, 1.f, 0.3f))
            .AppendCallback([] {})
            .AppendInterval(0.2f)
            .SetLoops(-1);
    }
    Step(1.f / 60.f);  // first update starts everything
    allocations = 0;
    armed = true;
    // These 120 steps make 2 s, in which the 1 s yoyo tweens turn and the 0.5 s sequences restart,
    // so loop changes and callbacks are counted too.
    Step(1.f / 60.f, 120);
    armed = false;
    EXPECT_EQ(allocations, 0);
}
