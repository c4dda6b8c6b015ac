// Unsigned 128-bit integers in standard C++: two 64-bit words, with the few operations the exact
// steps need. Every operation is exact modulo 2^128, as for the built-in unsigned types. All are
// defined here: the series and reductions built on them run them in their innermost loops.
#pragma once

#include <bit>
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

// value << distance for distances 0..127. Shifts by 64 or more move whole words; a shift of a
// 64-bit word by 64 would be undefined, so each case keeps its distances within 1..63 before
// shifting words.
constexpr uint128 shift_left(uint128 value, int distance)
{
    const auto bits = static_cast<unsigned>(distance);
    if (distance == 0) {
        return value;
    }
    if (distance >= 64) {
        return {value.low << (bits - 64U), 0};
    }
    return {value.high << bits | value.low >> (64U - bits), value.low << bits};
}

// value >> distance for distances 0..127.
constexpr uint128 shift_right(uint128 value, int distance)
{
    const auto bits = static_cast<unsigned>(distance);
    if (distance == 0) {
        return value;
    }
    if (distance >= 64) {
        return {0, value.high >> (bits - 64U)};
    }
    return {value.high >> bits, value.low >> bits | value.high << (64U - bits)};
}

// value >> distance, with every bit shifted out ORed into the lowest bit of the result (the
// sticky bit), so that the result still tells "exactly halfway" from "just above halfway".
// Any distance from 0 on.
constexpr uint128 shift_right_jam(uint128 value, int distance)
{
    if (distance <= 0) {
        return value;
    }
    if (distance >= 128) {
        return make_uint128(is_zero(value) ? 0 : 1);
    }
    const uint128 shifted_out = shift_left(value, 128 - distance);
    uint128 result = shift_right(value, distance);
    result.low |= is_zero(shifted_out) ? 0 : 1;
    return result;
}

// The number of significant bits: 0 for zero, 128 when the top bit is set.
constexpr int bit_width(uint128 value)
{
    return value.high != 0 ? 128 - std::countl_zero(value.high) : 64 - std::countl_zero(value.low);
}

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

// The full product of two 64-bit words by schoolbook on 32-bit halves, in standard C++: each
// partial product fits in 64 bits, and so does the middle sum of three values below 2^32 each.
constexpr uint128 multiply_64_by_halves(std::uint64_t left, std::uint64_t right)
{
    constexpr std::uint64_t half_mask = 0xffffffffU;
    const std::uint64_t left_high = left >> 32U;
    const std::uint64_t left_low = left & half_mask;
    const std::uint64_t right_high = right >> 32U;
    const std::uint64_t right_low = right & half_mask;

    const std::uint64_t low_low = left_low * right_low;
    const std::uint64_t low_high = left_low * right_high;
    const std::uint64_t high_low = left_high * right_low;
    const std::uint64_t high_high = left_high * right_high;

    const std::uint64_t middle = (low_low >> 32U) + (low_high & half_mask) + (high_low & half_mask);
    return {high_high + (low_high >> 32U) + (high_low >> 32U) + (middle >> 32U),
            (middle << 32U) | (low_low & half_mask)};
}

// The full product of two 64-bit words. Where the compiler has a 128-bit integer and the
// processor 64-bit words (x86-64, aarch64), by that integer: one instruction. Elsewhere (32-bit
// ARM and x86, WebAssembly, a compiler without it) by the halves above, which compute the same
// product; the tests compare the two wherever both exist.
#if defined(__SIZEOF_INT128__) && UINTPTR_MAX > 0xffffffffU
inline constexpr bool multiply_64_by_wide_integer = true;

constexpr uint128 multiply_64(std::uint64_t left, std::uint64_t right)
{
    __extension__ typedef unsigned __int128 wide_unsigned_integer;
    const wide_unsigned_integer product = static_cast<wide_unsigned_integer>(left) * right;
    return {static_cast<std::uint64_t>(product >> 64U), static_cast<std::uint64_t>(product)};
}
#else
inline constexpr bool multiply_64_by_wide_integer = false;

constexpr uint128 multiply_64(std::uint64_t left, std::uint64_t right)
{
    return multiply_64_by_halves(left, right);
}
#endif

// An unsigned 256-bit product, as two 128-bit halves.
struct uint256 {
    uint128 high;
    uint128 low;
};

// The full product of two 128-bit values: high * 2^128 + (cross_one + cross_two) * 2^64 + low;
// the middle word collects the three contributions to bits 64..127 and carries at most 2 into
// the high half.
constexpr uint256 multiply_128(uint128 left, uint128 right)
{
    const uint128 low = multiply_64(left.low, right.low);
    const uint128 cross_one = multiply_64(left.low, right.high);
    const uint128 cross_two = multiply_64(left.high, right.low);
    const uint128 high = multiply_64(left.high, right.high);

    const uint128 middle =
        add(add(make_uint128(cross_one.low), make_uint128(cross_two.low)), make_uint128(low.high));
    const uint128 top = add(add(high, make_uint128(cross_one.high)),
                            add(make_uint128(cross_two.high), make_uint128(middle.high)));
    return {top, {middle.low, low.low}};
}
