#include <gtest/gtest.h>

#include <set>

#include "engine/physics/internal/PairTracker.h"

using engine::PairEvent;
using engine::PairTracker;
using engine::TrackedPair;

namespace {

// Pairs touched in a step go on, the others end, however often the table grew in between
// (growing moves every pair, and what the step touched must move with it).
TEST(PairTrackerTest, TouchedPairsGoOnAndTheOthersEndAcrossGrowth) {
    PairTracker tracker;
    auto pair = [](uint32_t i) { return std::pair<uint32_t, uint32_t>{2 * i + 1, 2 * i + 2}; };
    tracker.BeginStep();
    for (uint32_t i = 0; i < 300; ++i)
        EXPECT_EQ(tracker.Touch(pair(i).second, int(i), pair(i).first, int(i) + 1000), PairEvent::Enter);
    tracker.EndStep([](const TrackedPair&) { ADD_FAILURE() << "nothing ended"; });
    EXPECT_EQ(tracker.size(), 300u);

    // Every third pair stays, touched before 700 new ones grow the table twice more.
    tracker.BeginStep();
    for (uint32_t i = 0; i < 300; i += 3)
        EXPECT_EQ(tracker.Touch(pair(i).first, 0, pair(i).second, 0), PairEvent::Stay);
    for (uint32_t i = 300; i < 1000; ++i)
        EXPECT_EQ(tracker.Touch(pair(i).first, 0, pair(i).second, 0), PairEvent::Enter);
    std::set<uint32_t> ended;
    tracker.EndStep([&](const TrackedPair& p) {
        EXPECT_EQ(p.serialB(), p.serialA() + 1);
        const uint32_t i = (p.serialA() - 1) / 2;
        // The slots follow the serials: the lower serial's slot first.
        EXPECT_EQ(p.slotA, int(i) + 1000);
        EXPECT_EQ(p.slotB, int(i));
        ended.insert(i);
    });
    std::set<uint32_t> expected;
    for (uint32_t i = 0; i < 300; ++i)
        if (i % 3 != 0) expected.insert(i);
    EXPECT_EQ(ended, expected);
    EXPECT_EQ(tracker.size(), 100u + 700u);
}

}  // namespace
