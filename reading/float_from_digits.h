// What the reading keeps of a scanned decimal or hexadecimal number, and its conversion to single
// precision, correctly rounded, from that bounded part of its digits.
#pragma once

#include <cstdint>
#include <string>

#include "float_from_decimal.h"

// The digits a correctly rounding conversion needs of a number: its first significant digits and
// whether any non-zero digit follows them (float_from_decimal.h says why that suffices).
inline constexpr std::size_t significant_digit_limit = 120;
static_assert(significant_digit_limit + 1 <= conversion_digit_limit,
              "the kept digits and the digit standing for the cut ones must fit a conversion");

// Both exponents saturate at this magnitude. The digit exponent moves by one for each digit read,
// so it reaches the bound only after 4 * 10^18 digits, 4 exabytes of input: for every input a
// machine can hold it is exact. The explicit exponent is typed and may be larger; once saturated
// it stays beyond any float's range after the digit exponent is added. Neither sum below can
// overflow: 2 * 4 * 10^18 + 1 < 2^63 (about 9.2 * 10^18).
inline constexpr std::int64_t exponent_bound = 4'000'000'000'000'000'000;

struct scanned_digits {
    bool hexadecimal;
    std::string significant;  // no leading zeros, at most significant_digit_limit digits
    bool non_zero_cut;        // a non-zero digit followed the kept ones
    // value = significant * base^digit_exponent * (10, or 2 when hexadecimal)^explicit_exponent,
    // base 10 or 16; both saturate at exponent_bound.
    std::int64_t digit_exponent;
    std::int64_t explicit_exponent;
};

// Adds the next digit of the significand, counting in `digits` where it stands: after the point
// or not.
void add_significand_digit(scanned_digits& digits, char digit, bool after_point);

// Adds the next decimal digit of the explicit exponent's magnitude.
void add_exponent_digit(std::int64_t& exponent, char digit);

// The number, rounded to nearest with ties to even; an infinity beyond the largest float and a
// zero below half the smallest.
float float_from_digits(bool negative, const scanned_digits& digits);
