#include <gtest/gtest.h>

#include <optional>

#include "engine/core/SharedName.h"

// Equal names share one string while any holder lives; the last holder's end drops it, and a
// later name of the same text starts afresh.
TEST(SharedName, EqualNamesShareOneStringUntilTheLastHolderGoes) {
    std::optional<engine::SharedName> a(std::in_place, "Hips");
    engine::SharedName b("Hips");
    engine::SharedName other("Spine");
    EXPECT_EQ(&a->str(), &b.str());
    EXPECT_NE(&a->str(), &other.str());
    EXPECT_EQ(other.str(), "Spine");

    engine::SharedName copy = b;
    b = other;
    EXPECT_EQ(b.str(), "Spine");
    a.reset();
    EXPECT_EQ(copy.str(), "Hips") << "a copy holds the name too";
    copy = engine::SharedName();
    EXPECT_EQ(copy.str(), "");
    EXPECT_EQ(engine::SharedName("Hips").str(), "Hips");
    EXPECT_EQ(engine::SharedName("").str(), engine::SharedName().str());
}
