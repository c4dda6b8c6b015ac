// Exact rounding in integer arithmetic, in the shape of SoftFloat's round-and-pack routines: a
// value is a sign, an integer significand and a power-of-two exponent, every rounding is to
// nearest with ties to even, and each function rounds in exactly one place.
#pragma once

#include <cstdint>

#include "uint128.h"

// A value significand * 2^exponent whose significand has bit 63 set.
struct significand_64 {
    std::uint64_t significand;
    int exponent;
};

// The precisions of the extended and the double format, as rounding targets below.
inline constexpr int extended_precision = 64;
inline constexpr int double_precision = 53;

// Rounds magnitude * 2^exponent (magnitude not zero) to `precision` significant bits, 1..64,
// with an unbounded exponent range: neither overflow nor underflow can occur here.
significand_64 round_to_significant_bits(uint128 magnitude, int exponent, int precision);

// Rounds (-1)^negative * value to single precision, gradual underflow and overflow to infinity
// included, and returns the float's bit pattern.
std::uint32_t round_and_pack_to_float(bool negative, significand_64 value);
