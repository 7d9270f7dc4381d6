#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/physics/internal/WatchHeads.h"

namespace {

// Churn against a plain map: sets, overwrites and erasures of handle indices that crowd into
// few homes (neighbours, as a character's handles are, and multiples of the table size), through
// several growths; every index, present or not, must read what the map says after each change.
TEST(WatchHeadsTest, ReadsLikeAMapThroughChurnAndGrowth) {
    engine::WatchHeads heads;
    std::map<uint32_t, int> expected;
    engine::Random rng(3);
    auto check = [&](uint32_t upTo) {
        for (uint32_t index = 0; index < upTo; ++index) {
            const auto it = expected.find(index);
            ASSERT_EQ(heads.Find(index), it == expected.end() ? -1 : it->second) << index;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        const uint32_t index = rng.Range(0, 4) == 0 ? static_cast<uint32_t>(rng.Range(0, 8)) * 64u
                                                    : static_cast<uint32_t>(rng.Range(0, 600));
        const int head = rng.Range(0, 3) == 0 ? -1 : rng.Range(0, 100000);
        heads.Set(index, head);
        if (head < 0) expected.erase(index);
        else expected[index] = head;
        if (round % 100 == 0) check(601);
    }
    check(601);
    for (const auto& [index, head] : std::map<uint32_t, int>(expected)) {
        heads.Set(index, -1);
        expected.erase(index);
        ASSERT_EQ(heads.Find(index), -1);
    }
    check(601);
}

}  // namespace
