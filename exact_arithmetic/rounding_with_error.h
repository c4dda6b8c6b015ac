// Rounding a value known only within an error bound: the float it rounds to, when every value
// within the bound rounds to that same float.
#pragma once

#include <cstdint>
#include <optional>

#include "uint128.h"

// (-1)^negative * magnitude * 2^exponent, the true value within error * 2^exponent of it, rounded
// to single precision (to nearest, ties to even, gradual underflow, overflow to infinity): the
// float's bit pattern where the whole interval rounds alike, nothing where the bound cannot decide.
std::optional<std::uint32_t> float_if_decided(bool negative, uint128 magnitude, int exponent,
                                              uint128 error);

// The same magnitude rounded once to single precision, without a bound: the float nearest to it.
std::uint32_t nearest_float(bool negative, uint128 magnitude, int exponent);

// The float a value known within an error bound stands for, and whether the bound decided it:
// where it did not, the float nearest to the magnitude itself.
struct float_with_decision {
    std::uint32_t bits;
    bool decided;
};
float_with_decision float_and_decision(bool negative, uint128 magnitude, int exponent,
                                       uint128 error);
