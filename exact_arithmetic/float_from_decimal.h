// Correctly rounded conversion of a decimal or hexadecimal significand and an exponent to single
// precision, in integer arithmetic: to nearest, ties to even, gradual underflow, overflow to an
// infinity. The C library's strtof and std::from_chars are not used: libc++ before version 20
// has no floating-point from_chars, and every platform must round the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The most significant digits a conversion takes. A value halfway between two floats has at most
// 113 significant decimal digits (odd * 2^-150 = odd * 5^150 / 10^150, odd < 2^25), so a reader
// that keeps 120 digits and puts one non-zero digit in place of any non-zero ones it cut keeps
// every rounding decision; 121 digits leave room for that digit.
inline constexpr std::size_t conversion_digit_limit = 121;

// digits * 10^exponent rounded to single precision, with the sign. `digits`: '0'..'9', at most
// conversion_digit_limit of them, the first not '0' (empty for zero). Every exponent is exact.
float float_from_decimal(bool negative, std::string_view digits, std::int64_t exponent);

// digits * 2^binary_exponent rounded to single precision, with the sign. `digits`: hexadecimal
// digits in either case, at most conversion_digit_limit, the first not '0' (empty for zero).
float float_from_hexadecimal(bool negative, std::string_view digits, std::int64_t binary_exponent);
