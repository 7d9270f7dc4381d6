/*
 * Tests the two kinds of engine check: a failed assertion ends the process, while a failed check
 * logs one line and returns from the function. Halve and Touch are small functions that return
 * through the check, one with a value and one without.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

static_assert(ENGINE_ASSERTS, "the tests run with assertions on, whatever the build type");

namespace {

// Both constants count down to the check lines below, so adding or removing a line in between
// means adjusting the offsets.
constexpr int kHalveCheckLine = __LINE__ + 3;
constexpr int kTouchCheckLine = __LINE__ + 7;
int Halve(const int* value) {
    ENGINE_CHECK_OR_RETURN(value != nullptr, -1);
    return *value / 2;
}

void Touch(int* value) {
    ENGINE_CHECK_OR_RETURN(value);
    ++*value;
}

TEST(Assert, AFailedAssertionAbortsNamingFileLineAndCondition) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int two = 2;
    ENGINE_ASSERT(two == 2);
    EXPECT_DEATH(ENGINE_ASSERT(two == 3), "tests/engine/core/AssertTest.cpp:[0-9]+: assertion failed: two == 3");
}

TEST(Assert, AFailedCheckLogsFileAndLineAndReturns) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const int four = 4;
    EXPECT_EQ(Halve(&four), 2);
    int touched = 0;
    Touch(&touched);
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(Halve(nullptr), -1);
    Touch(nullptr);
    engine::Log::SetEcho(true);
    ASSERT_EQ(log.lines().size(), 2u);
    const std::string file = "tests/engine/core/AssertTest.cpp:";
    EXPECT_EQ(log.lines()[0], file + std::to_string(kHalveCheckLine) + ": check failed: value != nullptr");
    EXPECT_EQ(log.lines()[1], file + std::to_string(kTouchCheckLine) + ": check failed: value");
}

}  // namespace
