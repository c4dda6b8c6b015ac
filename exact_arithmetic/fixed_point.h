// The fixed-point format of the cosine of our own: a value is a 128-bit word w standing for
// w / 2^127, so that every quantity of the computation, from 0 up to below 2, keeps 127 bits
// after the point.
#pragma once

#include "uint128.h"

inline constexpr int fraction_bits = 127;

inline constexpr uint128 fixed_one = {std::uint64_t{1} << 63U, 0};

// The product of two values, truncated to the format: at most 2^-127 below the exact product.
uint128 multiply_fixed(uint128 left, uint128 right);
