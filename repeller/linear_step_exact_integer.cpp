#include <cstdint>

#include "exact_rounding.h"
#include "float_bits.h"
#include "linear_step.h"

// 11 x - 2 as the x87 unit forms it, in integers. Write x = (-1)^s * m * 2^e with an integer
// significand m < 2^24; the product is then (-1)^s * A * 2^e with A = 11 m < 2^28, exact. The
// difference is formed exactly on the common exponent E = min(e, 1) as the integer
// (-1)^s * A * 2^(e - E) - 2^(1 - E), and rounded once to 64 significant bits, then to single
// precision.
//
// The integer stays below 2^125 while the exponents differ by at most 96. Beyond that the smaller
// operand lies more than 30 bits below the last of 64 significant bits of the larger one, whose
// 28 significant bits are themselves exact in 64 bits, so the 64-bit rounding returns the larger
// operand unchanged: the product when e > 97, -2 when e < -95.

namespace {

constexpr std::uint32_t quiet_bit = 0x00400000U;
constexpr int largest_exponent_difference = 96;

}  // namespace

float linear_step_exact_integer(float x)
{
    const auto bits = float_bits(x);
    const float_fields fields = decode_float(bits);
    const bool negative = fields.negative;
    const int exponent = fields.exponent;

    if (fields.biased_exponent == float_special_exponent) {
        // 11 * inf - 2 is the same infinity; a NaN passes through made quiet, as the x87 unit
        // does when it loads a single-precision NaN.
        return float_from_bits(fields.fraction == 0 ? bits : bits | quiet_bit);
    }
    const uint128 product = multiply_64(fields.significand, 11U);

    if (exponent - 1 > largest_exponent_difference) {
        return float_from_bits(round_and_pack_to_float(
            negative, round_to_significant_bits(product, exponent, extended_precision)));
    }
    if (1 - exponent > largest_exponent_difference) {
        return -2.0F;  // zeros too: their exponent is the smallest
    }

    const int common_exponent = exponent < 1 ? exponent : 1;
    const uint128 product_part = shift_left(product, exponent - common_exponent);
    const uint128 two_part = shift_left(make_uint128(1), 1 - common_exponent);
    bool difference_negative = true;
    uint128 magnitude = add(product_part, two_part);  // -(A 2^e) - 2
    if (!negative) {
        difference_negative = less_than(product_part, two_part);
        magnitude = difference_negative ? subtract(two_part, product_part)
                                        : subtract(product_part, two_part);
    }
    // The magnitude is never zero: 11 x = 2 would need x = 2/11, which no float is.
    return float_from_bits(round_and_pack_to_float(
        difference_negative,
        round_to_significant_bits(magnitude, common_exponent, extended_precision)));
}
