// The conversion of a scanned decimal or hexadecimal number to single precision, correctly
// rounded, from a bounded part of its digits.
#pragma once

#include <cstdint>
#include <string>

// The digits a correctly rounding conversion needs of a number: its first significant digits and
// whether any non-zero digit follows them. A float halfway between two neighbours has at most
// 113 significant decimal digits (odd * 2^-150 = odd * 5^150 / 10^150, with odd < 2^25), and
// at most 7 hexadecimal ones, so a number cut after more than that, with a non-zero digit put in
// place of what was cut, rounds as the whole number does.
inline constexpr std::size_t significant_digit_limit = 120;

struct scanned_digits {
    bool hexadecimal;
    std::string significant;  // no leading zeros, at most significant_digit_limit digits
    bool non_zero_cut;        // a non-zero digit followed the kept ones
    // value = significant * base^digit_exponent * (10, or 2 when hexadecimal)^explicit_exponent,
    // base 10 or 16; both exponents saturate far beyond any float's range.
    std::int64_t digit_exponent;
    std::int64_t explicit_exponent;
};

// Adds the next digit of the significand, counting in `digits` where it stands: after the point
// or not.
void add_significand_digit(scanned_digits& digits, char digit, bool after_point);

// Adds the next decimal digit of the explicit exponent.
void add_exponent_digit(std::int64_t& exponent, char digit);

// The number, rounded to nearest with ties to even; an infinity beyond the largest float and a
// zero below half the smallest.
float float_from_digits(bool negative, const scanned_digits& digits);
