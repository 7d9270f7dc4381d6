#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/PooledVector.h"

// Growth keeps the elements in order, removal keeps the order of the rest and destroys what it
// takes, and the vector destroys what it still owns.
TEST(PooledVector, GrowsKeepsOrderAndOwnsItsElements) {
    auto counter = std::make_shared<int>(1000);
    {
        engine::PooledVector<std::shared_ptr<int>> v;
        std::vector<std::shared_ptr<int>> expected;
        for (int i = 0; i < 300; ++i) {
            auto e = std::make_shared<int>(i);
            v.push_back(e);
            expected.push_back(e);
        }
        v.push_back(counter);
        ASSERT_EQ(v.size(), 301u);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v[i], expected[i]);
        EXPECT_EQ(counter.use_count(), 2);

        EXPECT_EQ(v.EraseIf([](const std::shared_ptr<int>& e) { return *e % 3 == 0; }), 100u);
        EXPECT_EQ(expected[3].use_count(), 1) << "a removed element is destroyed";
        int previous = -1;
        for (const auto& e : v) {
            EXPECT_GT(*e, previous);
            EXPECT_NE(*e % 3, 0);
            previous = *e;
        }
        EXPECT_EQ(v.Erase(expected[1]), 1u);
        EXPECT_EQ(v.size(), 200u);
        EXPECT_EQ(*v[0], 2);
    }
    EXPECT_EQ(counter.use_count(), 1) << "the vector's elements die with it";
}
