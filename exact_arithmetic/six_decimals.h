// The digits of printf("%.6f") for a float widened to double, in integer arithmetic: the exact
// value rounded to six decimals, to nearest with ties to even. Not std::to_chars or snprintf:
// libc++ lacks floating-point to_chars before version 14 (and Apple's before macOS 13.3), and
// C libraries differ in their rounding of ties.
#pragma once

#include <cstddef>

// The longest text: a sign, the 39 integer digits of the largest float, the point, six decimals.
inline constexpr std::size_t max_six_decimals_length = 47;

// Writes a finite value with a '-' when its sign bit is set (also for -0.000000), its integer
// digits, a point and six decimals; `text` must have room for max_six_decimals_length characters.
// Returns the number of characters written.
std::size_t write_six_decimals(float value, char* text);
