/*
 * Compares the engine's printf-based float formatting with the standard library's to_chars. Two
 * helpers with the same shape turn a value into a string, one through each implementation, and the
 * tests run them over hand-picked edge values and seeded pseudo-random ones.
 */
#include "engine/core/FloatChars.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// With no format argument this calls the plain overload, which picks the shortest text that reads
// back as the same value. The buffer has to hold the longest fixed output: 5e-324 takes 326
// characters.
template <class T, class... Format>
std::string Library(T value, Format... format) {
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, format...);
    return std::string(buf, r.ptr);
}

template <class T, class... Format>
std::string Printf(T value, Format... format) {
    char buf[512];
    const auto r = engine::PrintfFloatToChars(buf, buf + sizeof buf, value, format...);
    EXPECT_EQ(r.ec, std::errc{});
    return std::string(buf, r.ptr);
}

// clang-format off
std::vector<double> Doubles() {
    std::vector<double> v{0.0, -0.0, 1.0, 0.1, 0.3, 1e-5, 1e-4, 123456.789, 1e15, 1e16, 1e17, 1e20, 5e-324,
                          std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 2.5, 1e22, 9007199254740993.0};
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 3000; ++i) v.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    return v;
}
// clang-format on

}  // namespace

// The stand-in must print what the library prints, digit for digit, in every format.
TEST(FloatChars, PrintfStandInMatchesTheLibraryForDoubles) {
    for (double d : Doubles()) {
        EXPECT_EQ(Printf(d), Library(d)) << d;
        EXPECT_EQ(Printf(d, std::chars_format::scientific), Library(d, std::chars_format::scientific)) << d;
        EXPECT_EQ(Printf(d, std::chars_format::fixed), Library(d, std::chars_format::fixed)) << d;
    }
}

TEST(FloatChars, PrintfStandInMatchesTheLibraryForFloats) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::vector<float> floats{0.f, 1.f, 0.1f, 0.5f, 1e-5f, 16777217.f, 3.4e38f, 1e-45f};
    // The exponent cycles from -10 to 9 to spread the values over many magnitudes.
    for (int i = 0; i < 3000; ++i) floats.push_back(unit(rng) * std::pow(10.f, static_cast<float>(i % 20 - 10)));
    for (float f : floats) EXPECT_EQ(Printf(f), Library(f)) << f;
}

// The text 123.456 needs seven characters and the buffer has three.
TEST(FloatChars, ShortBufferReportsTooLarge) {
    char buf[3];
    EXPECT_EQ(engine::PrintfFloatToChars(buf, buf + sizeof buf, 123.456).ec, std::errc::value_too_large);
}
