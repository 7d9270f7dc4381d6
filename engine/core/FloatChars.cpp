/*
 * Turns floating-point values into their shortest round-trip text. FloatToChars forwards to
 * std::to_chars where the library's feature macro reports it and to PrintfFloatToChars elsewhere.
 * The printf path first searches for the fewest digits that read back as the value, then prints
 * with that many, and last copies the text into the caller's range if it fits. The search runs in
 * the value's own type, before a float is widened to double for printing.
 */
#include "engine/core/FloatChars.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {


namespace {

// printf rounds correctly, so the first precision whose text reads back as the value gives the
// shortest digits, and the closest of that length: the same digits to_chars picks.
template <class T>
int ShortestPrecision(T value) {
    // 9 significant digits tell any two floats apart and 17 any two doubles, so the limit is
    // returned without a test. NaN equals nothing and also ends here, where the count does not
    // matter, as no digits are printed for it.
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char text[48];
    for (int digits = 1; digits < kMaxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        // A float must be read back as a float: 0.1f matches at one digit, but the same value held
        // as a double would need many more.
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text, nullptr))
                                                  : static_cast<T>(std::strtod(text, nullptr));
        if (back == value) return digits;
    }
    return kMaxDigits;
}

int Exponent10(double value, int digits) {
    char text[48];
    // The exponent is read from the rounded text because rounding can carry: 9.96 at 2 digits
    // prints as 1.0e+01, exponent 1 and not 0.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    const char* e = std::strchr(text, 'e');
    return e ? std::atoi(e + 1) : 0;
}

// Non-finite values print as to_chars does: "inf", "-inf", "nan".
int Format(char* out, size_t size, double value, int digits, std::chars_format format) {
    if (format == std::chars_format::scientific) return std::snprintf(out, size, "%.*e", digits - 1, value);
    const int exp10 = Exponent10(value, digits);
    // 1234.5 has 5 digits and exponent 3, so 1 decimal; 0.00125 has 3 digits and exponent -3, so
    // 5. 1e20 would come to -20 and is held at 0.
    const int decimals = digits - 1 - exp10 > 0 ? digits - 1 - exp10 : 0;
    return std::snprintf(out, size, "%.*f", decimals, value);
}

std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
    // A negative length is a failed snprintf. Nothing is written when the text does not fit, and
    // text that fits gets no terminating zero.
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc{}};
}

std::to_chars_result Write(char* first, char* last, double value, int digits, std::chars_format format) {
    char text[400];  // the widest fixed double
    return Copy(first, last, text, Format(text, sizeof text, value, digits, format));
}

std::to_chars_result WriteShortest(char* first, char* last, double value, int digits) {
    char fixed[400], scientific[48];
    const int f = Format(fixed, sizeof fixed, value, digits, std::chars_format::fixed);
    const int s = Format(scientific, sizeof scientific, value, digits, std::chars_format::scientific);
    // 1000 takes 4 characters against 5 for 1e+03 and stays fixed; 100000 takes 6 against 5 for
    // 1e+05 and goes scientific.
    return f <= s ? Copy(first, last, fixed, f) : Copy(first, last, scientific, s);
}

}  // namespace

std::to_chars_result PrintfFloatToChars(char* first, char* last, double value) {
    return WriteShortest(first, last, value, ShortestPrecision(value));
}
std::to_chars_result PrintfFloatToChars(char* first, char* last, double value, std::chars_format format) {
    return Write(first, last, value, ShortestPrecision(value), format);
}
std::to_chars_result PrintfFloatToChars(char* first, char* last, float value) {
    return WriteShortest(first, last, value, ShortestPrecision(value));
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::to_chars_result FloatToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
    return std::to_chars(first, last, value, format);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
#else
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return PrintfFloatToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
    return PrintfFloatToChars(first, last, value, format);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return PrintfFloatToChars(first, last, value);
}
#endif

}  // namespace engine
