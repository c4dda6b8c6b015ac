#include "rounding_with_error.h"

#include "exact_rounding.h"

namespace {

// magnitude * 2^exponent as a 64-bit significand whose lowest bit is sticky: every bit cut off
// below it is ORed into it, so that rounding it once to 24 bits rounds the magnitude itself.
significand_64 significand_with_sticky_bit(uint128 magnitude, int exponent)
{
    const int shift = bit_width(magnitude) - 64;
    if (shift >= 0) {
        return {shift_right_jam(magnitude, shift).low, exponent + shift};
    }
    return {shift_left(magnitude, -shift).low, exponent + shift};
}

}  // namespace

std::uint32_t nearest_float(bool negative, uint128 magnitude, int exponent)
{
    if (is_zero(magnitude)) {
        return negative ? 0x80000000U : 0U;
    }
    return round_and_pack_to_float(negative, significand_with_sticky_bit(magnitude, exponent));
}

std::optional<std::uint32_t> float_if_decided(bool negative, uint128 magnitude, int exponent,
                                              uint128 error)
{
    // Rounding is monotonic: where both ends of the interval round alike, so does all between.
    if (!less_than(error, magnitude)) {
        return std::nullopt;  // the interval reaches zero, where the sign itself is open
    }
    const std::uint32_t below = nearest_float(negative, subtract(magnitude, error), exponent);
    const uint128 upper = add(magnitude, error);
    if (less_than(upper, magnitude)) {
        return std::nullopt;  // no caller comes near 2^128; refuse rather than wrap
    }
    const std::uint32_t above = nearest_float(negative, upper, exponent);
    if (below != above) {
        return std::nullopt;
    }
    return below;
}

float_with_decision float_and_decision(bool negative, uint128 magnitude, int exponent,
                                       uint128 error)
{
    if (const std::optional<std::uint32_t> decided =
            float_if_decided(negative, magnitude, exponent, error)) {
        return {*decided, true};
    }
    return {nearest_float(negative, magnitude, exponent), false};
}
