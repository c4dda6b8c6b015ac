#include "exact_rounding.h"

namespace {

// The 64-bit form of shift_right_jam, for distances 0..63.
std::uint64_t shift_right_jam_64(std::uint64_t value, int distance)
{
    if (distance == 0) {
        return value;
    }
    const auto bits = static_cast<unsigned>(distance);
    const std::uint64_t shifted_out = value << (64U - bits);
    return (value >> bits) | (shifted_out != 0 ? 1U : 0U);
}

}  // namespace

significand_64 round_to_significant_bits(uint128 magnitude, int exponent, int precision)
{
    // Keep `precision` bits and two rounding bits below them, the lower one sticky: 10 is
    // exactly halfway, 11 above. A magnitude of fewer bits is shifted up and exact.
    const int shift = bit_width(magnitude) - (precision + 2);
    const uint128 kept =
        shift < 0 ? shift_left(magnitude, -shift) : shift_right_jam(magnitude, shift);
    const std::uint64_t round_bits = kept.low & 3U;
    uint128 significand = shift_right(kept, 2);
    exponent += shift + 2;
    if (round_bits > 2 || (round_bits == 2 && (significand.low & 1U) != 0)) {
        significand = add(significand, make_uint128(1));
        if (bit_width(significand) > precision) {  // carried out: 2^precision = 2^(precision-1) * 2
            significand = shift_right(significand, 1);
            ++exponent;
        }
    }
    const int alignment = 64 - precision;
    return {shift_left(significand, alignment).low, exponent - alignment};
}

std::uint32_t round_and_pack_to_float(bool negative, significand_64 value)
{
    const std::uint32_t sign = negative ? 0x80000000U : 0U;
    // 24 significand bits in bits 31..8, the rounding bits below them (0x80 is halfway); 64 bits
    // wide so that rounding up from all ones carries into bit 32 instead of wrapping.
    std::uint64_t significand = shift_right_jam_64(value.significand, 32);
    // The exponent field less one: packing adds the leading significand bit into it.
    int biased_exponent = value.exponent + 63 + 126;
    if (biased_exponent < 0) {  // below the normal range: fewer significand bits remain
        significand = biased_exponent < -63 ? (significand != 0 ? 1U : 0U)
                                            : shift_right_jam_64(significand, -biased_exponent);
        biased_exponent = 0;
    }
    const std::uint64_t round_bits = significand & 0xffU;
    significand = (significand + 0x80U) >> 8U;
    if (round_bits == 0x80U) {
        significand &= ~std::uint64_t{1};  // exactly halfway: to even
    }
    // The leading bit (bit 23, or bit 24 after a carry) lands in the exponent field.
    const auto rounded = static_cast<std::uint32_t>(significand);  // at most 2^24
    if (static_cast<std::uint32_t>(biased_exponent) + (rounded >> 23U) >= 0xffU) {
        return sign | 0x7f800000U;
    }
    return sign + (static_cast<std::uint32_t>(biased_exponent) << 23U) + rounded;
}
