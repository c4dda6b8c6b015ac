// The fixed-point format of the cosine of our own: a value is a 128-bit word w standing for
// w / 2^127, so that every quantity of the computation, from 0 up to below 2, keeps 127 bits
// after the point. Beside it the fast paths' format, a 64-bit word w standing for w / 2^63.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "uint128.h"

inline constexpr int fraction_bits = 127;

inline constexpr uint128 fixed_one = {std::uint64_t{1} << 63U, 0};

// The product of two values, truncated to the format: at most 2^-127 below the exact product.
// The 256-bit product of the words is scaled by 2^254: its bits 127..254 are kept. Defined here,
// so that a series' every step compiles to its multiplications with nothing between.
constexpr uint128 multiply_fixed(uint128 left, uint128 right)
{
    const uint256 product = multiply_128(left, right);
    uint128 result = shift_left(product.high, 1);
    result.low |= product.low.high >> 63U;
    return result;
}

inline constexpr int fast_fraction_bits = 63;

inline constexpr std::uint64_t fast_one = std::uint64_t{1} << 63U;

// 1/k! for k = 0 .. count - 1 in the fast format, each rounded down once
// (floor(floor(a / b) / c) = floor(a / (b c))): the series of the fast paths.
template <std::size_t count>
constexpr std::array<std::uint64_t, count> fast_inverse_factorial_table()
{
    std::array<std::uint64_t, count> table{};
    table[0] = fast_one;
    for (std::size_t k = 1; k < count; ++k) {
        table[k] = table[k - 1] / k;
    }
    return table;
}

// The product of two values of the fast format, truncated to it: at most 2^-63 below the exact one.
constexpr std::uint64_t multiply_fast(std::uint64_t left, std::uint64_t right)
{
    const uint128 product = multiply_64(left, right);
    return product.high << 1U | product.low >> 63U;
}
