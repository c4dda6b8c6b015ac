// Exact rounding in integer arithmetic, in the shape of SoftFloat's round-and-pack routines: a
// value is a sign, an integer significand and a power-of-two exponent, every rounding is to
// nearest with ties to even, and each function rounds in exactly one place.
#pragma once

#include <cstdint>

__extension__ using uint128 = unsigned __int128;  // GCC and Clang on 64-bit targets

// value >> distance, with every bit shifted out ORed into the lowest bit of the result (the
// sticky bit): the result still tells "exactly halfway" from "just above halfway".
uint128 shift_right_jam(uint128 value, int distance);

// A value significand * 2^exponent whose significand has bit 63 set.
struct significand_64 {
    std::uint64_t significand;
    int exponent;
};

// Rounds magnitude * 2^exponent (magnitude not zero) to 64 significant bits.
significand_64 round_to_64_significant_bits(uint128 magnitude, int exponent);

// Rounds (-1)^negative * value to single precision, gradual underflow and overflow to infinity
// included, and returns the float's bit pattern.
std::uint32_t round_and_pack_to_float(bool negative, significand_64 value);
