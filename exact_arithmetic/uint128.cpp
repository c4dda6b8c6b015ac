#include "uint128.h"

#include <bit>

// Shifts by 64 or more move whole words; a shift of a 64-bit word by 64 would be undefined, so
// each case keeps its distances within 1..63 before shifting words.

uint128 shift_left(uint128 value, int distance)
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

uint128 shift_right(uint128 value, int distance)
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

uint128 shift_right_jam(uint128 value, int distance)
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

int bit_width(uint128 value)
{
    return value.high != 0 ? 128 - std::countl_zero(value.high) : 64 - std::countl_zero(value.low);
}

uint128 multiply_64(std::uint64_t left, std::uint64_t right)
{
    // Schoolbook on 32-bit halves: each partial product fits in 64 bits, and so does the middle
    // sum of three values below 2^32 each.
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

uint256 multiply_128(uint128 left, uint128 right)
{
    // high * 2^128 + (cross_one + cross_two) * 2^64 + low; the middle word collects the three
    // contributions to bits 64..127 and carries at most 2 into the high half.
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
