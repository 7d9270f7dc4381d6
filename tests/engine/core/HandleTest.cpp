#include <gtest/gtest.h>

#include "engine/core/Handle.h"

// A handle is alive from its acquire to its release. The slot it named is handed out again
// (last freed first), and the old handle stays dead however often the slot turns over; a stale
// release changes nothing, and the null handle is never alive.
TEST(HandleTable, AReleasedHandleStaysDeadWhileItsSlotIsReused) {
    EXPECT_FALSE(engine::HandleTable::Alive(engine::Handle{}));
    const uint32_t liveBefore = engine::HandleTable::LiveCount();

    const engine::Handle first = engine::HandleTable::Acquire();
    EXPECT_TRUE(engine::HandleTable::Alive(first));
    engine::HandleTable::Release(first);
    EXPECT_FALSE(engine::HandleTable::Alive(first));

    const engine::Handle second = engine::HandleTable::Acquire();
    ASSERT_EQ(second.index, first.index) << "the freed slot is taken first";
    EXPECT_NE(second.generation, first.generation);
    EXPECT_TRUE(engine::HandleTable::Alive(second));
    EXPECT_FALSE(engine::HandleTable::Alive(first));

    engine::HandleTable::Release(first);  // stale: the slot stays with second
    EXPECT_TRUE(engine::HandleTable::Alive(second));
    EXPECT_EQ(engine::HandleTable::LiveCount(), liveBefore + 1);

    engine::HandleTable::Release(second);
    const engine::Handle third = engine::HandleTable::Acquire();
    EXPECT_EQ(third.index, first.index);
    EXPECT_FALSE(engine::HandleTable::Alive(first));
    EXPECT_FALSE(engine::HandleTable::Alive(second));
    EXPECT_TRUE(engine::HandleTable::Alive(third));
    engine::HandleTable::Release(third);
    EXPECT_EQ(engine::HandleTable::LiveCount(), liveBefore);
}
