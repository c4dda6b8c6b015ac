// Unsigned 128-bit integers in standard C++: two 64-bit words, with the few operations the exact
// steps need. Every operation is exact modulo 2^128, as for the built-in unsigned types.
#pragma once

#include <cstdint>

struct uint128 {
    std::uint64_t high;
    std::uint64_t low;
};

constexpr uint128 make_uint128(std::uint64_t value)
{
    return {0, value};
}

constexpr bool operator==(uint128 left, uint128 right)
{
    return left.high == right.high && left.low == right.low;
}

constexpr bool is_zero(uint128 value)
{
    return (value.high | value.low) == 0;
}

constexpr bool less_than(uint128 left, uint128 right)
{
    return left.high < right.high || (left.high == right.high && left.low < right.low);
}

constexpr uint128 add(uint128 left, uint128 right)
{
    const std::uint64_t low = left.low + right.low;
    const std::uint64_t carry = low < left.low ? 1 : 0;
    return {left.high + right.high + carry, low};
}

constexpr uint128 subtract(uint128 left, uint128 right)
{
    const std::uint64_t borrow = left.low < right.low ? 1 : 0;
    return {left.high - right.high - borrow, left.low - right.low};
}

// value << distance for distances 0..127.
uint128 shift_left(uint128 value, int distance);

// value >> distance for distances 0..127.
uint128 shift_right(uint128 value, int distance);

// value >> distance, with every bit shifted out ORed into the lowest bit of the result (the
// sticky bit), so that the result still tells "exactly halfway" from "just above halfway".
// Any distance from 0 on.
uint128 shift_right_jam(uint128 value, int distance);

// The number of significant bits: 0 for zero, 128 when the top bit is set.
int bit_width(uint128 value);

struct small_division {
    uint128 quotient;
    std::uint32_t remainder;
};

// value / divisor and value % divisor, divisor not zero. By 32-bit limbs from the top: each
// partial dividend, the remainder so far (below the divisor) times 2^32 plus the next limb, fits
// in 64 bits.
constexpr small_division divide_by_small(uint128 value, std::uint32_t divisor)
{
    small_division division{};
    std::uint64_t remainder = 0;
    for (int limb = 3; limb >= 0; --limb) {
        const auto shift = static_cast<unsigned>(limb % 2 * 32);
        const std::uint64_t word = limb >= 2 ? value.high : value.low;
        const std::uint64_t dividend = remainder << 32U | ((word >> shift) & 0xffffffffU);
        const std::uint64_t digit = dividend / divisor;
        remainder = dividend % divisor;
        if (limb >= 2) {
            division.quotient.high |= digit << shift;
        } else {
            division.quotient.low |= digit << shift;
        }
    }
    division.remainder = static_cast<std::uint32_t>(remainder);
    return division;
}

// The full product of two 64-bit words.
uint128 multiply_64(std::uint64_t left, std::uint64_t right);

// An unsigned 256-bit product, as two 128-bit halves.
struct uint256 {
    uint128 high;
    uint128 low;
};

// The full product of two 128-bit values.
uint256 multiply_128(uint128 left, uint128 right);
