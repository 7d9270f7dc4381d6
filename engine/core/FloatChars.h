#pragma once
#include <charconv>

namespace engine {

// std::to_chars for floating point, which the browser toolchain's C++ library lacks: the
// shortest digits that read back as the same value; without a format, the shorter of fixed and
// scientific (fixed on a tie). Never throws; ec is value_too_large when the buffer is short.
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result FloatToChars(char* first, char* last, float value);

// The printf-based stand-in FloatToChars uses where the library has no floating to_chars.
std::to_chars_result PrintfFloatToChars(char* first, char* last, double value);
std::to_chars_result PrintfFloatToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result PrintfFloatToChars(char* first, char* last, float value);

}  // namespace engine
