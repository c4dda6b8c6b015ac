#pragma once

#include <cstddef>

// The longest result line: a sign, 39 integer digits of the largest float, the point, six
// decimals, the blank and the line break.
inline constexpr std::size_t max_result_line_length = 49;

// Writes the value as printf("%f \n") writes it after exact widening to double: fixed notation,
// six decimals, every integer digit exact, "inf", "-inf", "nan" or "-nan" for the special values.
// `line` must have room for max_result_line_length characters; returns the length written.
std::size_t format_result_line(float value, char* line);
