#pragma once
#include <cmath>
#include <limits>

// The arithmetic of the stored counters (money, levels, attempts, track levels): a step past the
// type's limit stops at the limit, so a record of 2^31-1 plays on instead of overflowing.
namespace SaturatingMath {

inline int Add(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

inline int Subtract(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return difference;
}

// A whole number held as a floating value, as an int held inside int's range (NaN reads 0).
inline int ToInt(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace SaturatingMath
