#include "float_from_decimal.h"

#include "digit_value.h"
#include "exact_rounding.h"
#include "float_bits.h"
#include "wide_unsigned.h"

namespace {

// A decimal number rounds to an infinity once its leading digit stands at 10^39 or above (the
// largest float is about 3.4 * 10^38), and to zero once its leading digit stands at 10^-47 or
// below (it is then below 10^-46, less than half the smallest subnormal float, 1.4 * 10^-45).
constexpr std::int64_t first_infinite_leading_place = 39;
constexpr std::int64_t last_zero_leading_place = -47;

// A quotient of at least 66 bits keeps 64 bits and more than two to round with.
constexpr int quotient_bits = 66;

// The widest number of the decimal path: the significand shifted so that dividing it by
// 10^(largest divisor exponent) leaves quotient_bits bits. log2(10) < 3.322.
constexpr int largest_divisor_exponent =
    static_cast<int>(conversion_digit_limit) - 1 - static_cast<int>(last_zero_leading_place) - 1;
constexpr int largest_divisor_bits = largest_divisor_exponent * 3322 / 1000 + 1;
static_assert(largest_divisor_bits + quotient_bits + 1 <= wide_bits,
              "the shifted significand must fit the wide integers");
static_assert(static_cast<int>(conversion_digit_limit) * 4 + quotient_bits <= wide_bits,
              "a hexadecimal significand or a decimal quotient must fit the wide integers");

// The binary counterparts: at 2^128 and above a value rounds to infinity (the largest float is
// 2^128 - 2^104, the halfway point to the next 2^128 - 2^103), below 2^-150 (half the smallest
// subnormal 2^-149) to zero.
constexpr std::int64_t first_infinite_top_bit = 129;  // value >= 2^128
constexpr std::int64_t last_zero_top_bit = -150;      // value < 2^-150

wide_unsigned wide_from_digits(std::string_view digits, std::uint32_t base)
{
    wide_unsigned value{};
    for (const char digit : digits) {
        multiply_add(value, base, static_cast<std::uint32_t>(digit_value(digit)));
    }
    return value;
}

float signed_float(bool negative, float magnitude)
{
    return negative ? -magnitude : magnitude;
}

// (value + a fraction below one when `inexact`) * 2^exponent, rounded once to single precision.
float round_wide(bool negative, const wide_unsigned& value, int exponent, bool inexact)
{
    const leading_bits leading = leading_64_bits(value, inexact);
    return float_from_bits(
        round_and_pack_to_float(negative, {leading.significand, exponent + leading.shift}));
}

}  // namespace

float float_from_decimal(bool negative, std::string_view digits, std::int64_t exponent)
{
    if (digits.empty()) {
        return signed_float(negative, 0.0F);
    }
    // The value lies in [10^leading_place, 10^(leading_place + 1)). Callers pass exponents of
    // at most 8 * 10^18 in magnitude, so adding 121 cannot overflow.
    const std::int64_t leading_place = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    if (leading_place >= first_infinite_leading_place) {
        return signed_float(negative, float_from_bits(0x7f800000U));
    }
    if (leading_place <= last_zero_leading_place) {
        return signed_float(negative, 0.0F);
    }
    wide_unsigned significand = wide_from_digits(digits, 10);
    if (exponent >= 0) {  // an integer below 10^39: exact in the wide integers
        multiply_by_power_of_ten(significand, static_cast<int>(exponent));
        return round_wide(negative, significand, 0, false);
    }
    // significand / 10^divisor_exponent = (significand * 2^shift / 10^divisor_exponent) * 2^-shift:
    // a quotient of at least quotient_bits bits and whether a remainder is left decide the
    // rounding.
    const auto divisor_exponent = static_cast<int>(-exponent);
    wide_unsigned divisor = make_wide_unsigned(1);
    multiply_by_power_of_ten(divisor, divisor_exponent);
    int shift = bit_width(divisor) - bit_width(significand) + quotient_bits;
    shift = shift < 0 ? 0 : shift;
    const wide_quotient division = divide(shift_left(significand, shift), divisor);
    return round_wide(negative, division.quotient, -shift, division.inexact);
}

float float_from_hexadecimal(bool negative, std::string_view digits, std::int64_t binary_exponent)
{
    if (digits.empty()) {
        return signed_float(negative, 0.0F);
    }
    const wide_unsigned significand = wide_from_digits(digits, 16);
    // The value lies in [2^(top_bit - 1), 2^top_bit). The caller (float_from_digits) cuts the
    // places to a million, so binary exponents stay within 4 * 10^6 + 3 in magnitude, and adding
    // 484 cannot overflow.
    const std::int64_t top_bit = binary_exponent + bit_width(significand);
    if (top_bit >= first_infinite_top_bit) {
        return signed_float(negative, float_from_bits(0x7f800000U));
    }
    if (top_bit <= last_zero_top_bit) {
        return signed_float(negative, 0.0F);
    }
    return round_wide(negative, significand, static_cast<int>(binary_exponent), false);
}
