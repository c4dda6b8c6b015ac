#include "exact_rounding.h"

#include <bit>

namespace {

int bit_width(uint128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64U);
    const auto low = static_cast<std::uint64_t>(value);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
}

}  // namespace

uint128 shift_right_jam(uint128 value, int distance)
{
    if (distance <= 0) {
        return value;
    }
    if (distance >= 128) {
        return value != 0 ? 1 : 0;
    }
    const uint128 shifted_out = value << static_cast<unsigned>(128 - distance);
    return (value >> static_cast<unsigned>(distance)) | (shifted_out != 0 ? 1 : 0);
}

significand_64 round_to_64_significant_bits(uint128 magnitude, int exponent)
{
    const int width = bit_width(magnitude);
    if (width <= 64) {  // exact: only normalised
        const int shift = 64 - width;
        return {static_cast<std::uint64_t>(magnitude << static_cast<unsigned>(shift)),
                exponent - shift};
    }
    // Keep 64 bits and two rounding bits below them: 10 is exactly halfway, 11 above.
    const int shift = width - 66;
    const uint128 kept =
        shift < 0 ? magnitude << static_cast<unsigned>(-shift) : shift_right_jam(magnitude, shift);
    const auto round_bits = static_cast<unsigned>(kept & 3U);
    auto significand = static_cast<std::uint64_t>(kept >> 2U);
    exponent += shift + 2;
    if (round_bits > 2 || (round_bits == 2 && (significand & 1U) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of 64 bits: 2^64 = 2^63 * 2
            significand = std::uint64_t{1} << 63U;
            ++exponent;
        }
    }
    return {significand, exponent};
}

std::uint32_t round_and_pack_to_float(bool negative, significand_64 value)
{
    const std::uint32_t sign = negative ? 0x80000000U : 0U;
    // 24 significand bits in bits 31..8, the rounding bits below them (0x80 is halfway); 64 bits
    // wide so that rounding up from all ones carries into bit 32 instead of wrapping.
    auto significand = static_cast<std::uint64_t>(shift_right_jam(value.significand, 32));
    // The exponent field less one: packing adds the leading significand bit into it.
    int biased_exponent = value.exponent + 63 + 126;
    if (biased_exponent < 0) {  // below the normal range: fewer significand bits remain
        significand = static_cast<std::uint64_t>(shift_right_jam(significand, -biased_exponent));
        biased_exponent = 0;
    }
    const std::uint64_t round_bits = significand & 0xffU;
    significand = (significand + 0x80U) >> 8U;
    if (round_bits == 0x80U) {
        significand &= ~1U;  // exactly halfway: to even
    }
    // The leading bit (bit 23, or bit 24 after a carry) lands in the exponent field.
    const auto rounded = static_cast<std::uint32_t>(significand);  // at most 2^24
    if (static_cast<std::uint32_t>(biased_exponent) + (rounded >> 23U) >= 0xffU) {
        return sign | 0x7f800000U;
    }
    return sign + (static_cast<std::uint32_t>(biased_exponent) << 23U) + rounded;
}
