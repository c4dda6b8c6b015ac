#include "quarter_period_reduction.h"

#include <array>
#include <cstdint>

#include "float_bits.h"

namespace {

// floor(2/pi * 2^320), least significant word first.
//
// Why 320 bits suffice: |x| = m 2^e with m < 2^24 and e <= 104. The product m * these bits is
// |x| 2/pi scaled by 2^(320 - e). The bits start at 2/pi's first (2/pi < 1), so nothing is cut
// above; the bits cut off below change |x| 2/pi by less than 2^(24 + 104 - 320) = 2^-192, far
// below the 2^-128 to which the fraction f is kept.
constexpr std::array<std::uint64_t, 5> two_over_pi_bits = {0xb7246e3a424dd2e0U, 0xfe5163abdebbc561U,
                                                           0xdb6295993c439041U, 0xfc2757d1f534ddc0U,
                                                           0xa2f9836e4e441529U};

// pi/2 in the fixed-point format, floor(pi/2 * 2^127).
constexpr uint128 half_pi = {0xc90fdaa22168c234U, 0xc4c6628b80dc1cd1U};

constexpr int product_words = 6;
using wide_product = std::array<std::uint64_t, product_words>;

// m times the bits of 2/pi: 24 by 320 bits, exact in six words.
wide_product multiply_by_two_over_pi(std::uint64_t significand)
{
    wide_product product{};
    std::uint64_t carry = 0;
    for (std::size_t word = 0; word < two_over_pi_bits.size(); ++word) {
        const uint128 partial =
            add(multiply_64(significand, two_over_pi_bits.at(word)), make_uint128(carry));
        product.at(word) = partial.low;
        carry = partial.high;
    }
    product.at(product_words - 1) = carry;
    return product;
}

// The 64 bits of `product` from bit `position` up; bits below bit 0 and above the top are zero.
std::uint64_t bits_from(const wide_product& product, int position)
{
    if (position <= -64 || position >= 64 * product_words) {
        return 0;
    }
    if (position < 0) {
        return product.at(0) << static_cast<unsigned>(-position);
    }
    const auto word = static_cast<std::size_t>(position / 64);
    const auto offset = static_cast<unsigned>(position % 64);
    std::uint64_t bits = product.at(word) >> offset;
    if (offset != 0 && word + 1 < product.size()) {
        bits |= product.at(word + 1) << (64U - offset);
    }
    return bits;
}

}  // namespace

reduced_argument reduce_to_quarter_period(float x)
{
    const float_fields fields = decode_float(float_bits(x));
    const std::uint64_t significand = fields.significand;
    const int exponent = fields.exponent;

    // |x| 2/pi = product / 2^point: k's two lowest bits stand just above the point, f below it.
    const wide_product product = multiply_by_two_over_pi(significand);
    const int point = 320 - exponent;
    int quadrant = static_cast<int>(bits_from(product, point) & 3U);
    const uint128 f = {bits_from(product, point - 64), bits_from(product, point - 128)};

    // f in [0, 1) as a 128-bit fraction; from 1/2 on, r = (f - 1) pi/2 in the next quadrant.
    bool negative = false;
    uint128 distance = f;
    if ((f.high >> 63U) != 0) {
        negative = true;
        quadrant = (quadrant + 1) & 3;
        distance = subtract(make_uint128(0), f);  // 2^128 - f, that is (1 - f) * 2^128
    }
    // (distance / 2^128) (pi/2), in the format: the top half of the 256-bit product.
    const uint128 magnitude = multiply_128(distance, half_pi).high;
    return {quadrant, negative, magnitude};
}
