// The correctly rounded exponential: a fast evaluation in 64-bit fixed point, and where its error
// bound cannot decide the rounding, the same series in 128 bits.
//
// x = k ln 2 + r with k = round(x / ln 2), so exp x = 2^k exp r with |r| <= ln 2 / 2 + tiny. r is
// formed exactly modulo 2^128 in units of 2^-128: x 2^128 minus k L, where L = floor(ln 2 2^128);
// |r| < 1/2 makes the difference, read as a signed number, r itself. L is low by less than one
// unit, so r is within |k| + 1 <= 188 units of 2^-128, 94 of the format's 2^-127, once cut to it
// (one more). exp r is the sum of r^n / n! for n = 0..27 (the rest is below 2^-134 for
// |r| < 0.36), by Horner's rule: 27 steps, each truncating its coefficient and its product by at
// most 1, the error carried shrinking by |r|, within 2 / (1 - 0.36) < 3.2. With exp r < 1.43 the
// error in r moves the sum by at most 1.43 * 95 < 136. In all, less than 140 units of 2^-127 on
// a value of at least 0.7: the bound used is 256 units.
//
// The fast path takes r's top 64 bits, in units of 2^-63: cut by at most 1, and the 95 units of
// 2^-127 add 95 / 2^64 more. exp r is the sum for n = 0..16 (the rest is below 2^-72 for
// |r| < 0.36), by Horner's rule: 16 steps, within 3.2 units as above, and the error in r moves
// the sum by at most 1.43 * 1.01 < 1.5. In all, less than 4.7 units of 2^-63: the bound used
// is 8 units.

#include <array>
#include <cmath>
#include <cstdint>

#include "correctly_rounded_functions.h"
#include "correctly_rounded_paths.h"
#include "fixed_point.h"
#include "float_bits.h"
#include "rounding_with_error.h"

namespace {

constexpr uint128 ln2_128 = {0xb17217f7d1cf79abU, 0xc9e3b39803f2f6afU};  // floor(ln 2 2^128)
constexpr std::size_t series_terms = 27;
constexpr std::uint64_t error_bound = 256;
constexpr std::size_t fast_series_terms = 16;
constexpr std::uint64_t fast_error_bound = 8;

// 1/n! in the fixed-point format, rounded down once.
constexpr std::array<uint128, series_terms + 1> inverse_factorials = [] {
    std::array<uint128, series_terms + 1> table{};
    table[0] = fixed_one;
    for (std::size_t n = 1; n < table.size(); ++n) {
        table[n] = divide_by_small(table[n - 1], static_cast<std::uint32_t>(n)).quotient;
    }
    return table;
}();

constexpr auto fast_inverse_factorials = fast_inverse_factorial_table<fast_series_terms + 1>();

// Beyond these, exp x rounds to infinity (exp 89 > 2^128) or to zero (exp -104 < 2^-150, half
// the smallest subnormal); within 2^-25 of 0 it rounds to 1 (exp x lies between 1 - 2^-25 and
// 1 + 2^-24, the midpoints to 1's neighbours).
constexpr float overflows_above = 89.0F;
constexpr float underflows_below = -104.0F;
constexpr float is_one_below = 0x1p-25F;

// exp x = sum 2^exponent, within the bound of 256 units of the sum's last place.
struct scaled_sum {
    uint128 sum;
    int exponent;
};

// x = k ln 2 + r: k, and |r| in the fixed-point format with its sign.
struct reduced_exponent {
    std::int64_t k;
    bool r_negative;
    uint128 r;
};

reduced_exponent reduce_by_ln2(float x)
{
    const float_fields fields = decode_float(float_bits(x));  // |x| = significand 2^exponent
    // k by double arithmetic, the same on every IEEE 754 processor; only |r| < 1/2 depends on it.
    const auto k =
        static_cast<std::int64_t>(std::floor(static_cast<double>(x) * 1.4426950408889634 + 0.5));
    // |x| 2^128 modulo 2^128: an integer |x| vanishes, and |x| >= 2^-25 has no bit below 2^-48.
    const int shift = fields.exponent + 128;
    const uint128 x_scaled =
        shift >= 128 ? make_uint128(0) : shift_left(make_uint128(fields.significand), shift);
    const uint128 signed_x = std::signbit(x) ? subtract(make_uint128(0), x_scaled) : x_scaled;
    const uint128 k_magnitude = make_uint128(static_cast<std::uint64_t>(k < 0 ? -k : k));
    const uint128 k_ln2 = multiply_128(ln2_128, k_magnitude).low;
    const uint128 difference =
        k < 0 ? add(signed_x, k_ln2) : subtract(signed_x, k_ln2);  // r 2^128 modulo 2^128
    const bool r_negative = (difference.high >> 63U) != 0;
    return {k, r_negative,
            shift_right(r_negative ? subtract(make_uint128(0), difference) : difference, 1)};
}

scaled_sum exponential_in_fixed_point(const reduced_exponent& reduced)
{
    uint128 sum = inverse_factorials.at(series_terms);
    for (std::size_t n = series_terms; n-- > 0;) {
        const uint128 product = multiply_fixed(reduced.r, sum);
        sum = reduced.r_negative ? subtract(inverse_factorials.at(n), product)
                                 : add(inverse_factorials.at(n), product);
    }
    return {sum, static_cast<int>(reduced.k) - fraction_bits};
}

std::optional<std::uint32_t> fast_exponential(const reduced_exponent& reduced)
{
    const std::uint64_t r = reduced.r.high;  // |r| 2^63, cut
    std::uint64_t sum = fast_inverse_factorials.at(fast_series_terms);
    for (std::size_t n = fast_series_terms; n-- > 0;) {
        const std::uint64_t product = multiply_fast(r, sum);
        sum = reduced.r_negative ? fast_inverse_factorials.at(n) - product
                                 : fast_inverse_factorials.at(n) + product;
    }
    return float_if_decided(false, make_uint128(sum),
                            static_cast<int>(reduced.k) - fast_fraction_bits,
                            make_uint128(fast_error_bound));
}

}  // namespace

float_with_decision exponential_with_decision(float x)
{
    if (std::isnan(x)) {
        return {float_bits(x), true};
    }
    if (x > overflows_above) {
        return {0x7f800000U, true};
    }
    if (x < underflows_below) {
        return {0U, true};
    }
    if (std::fabs(x) < is_one_below) {
        return {float_bits(1.0F), true};
    }
    const reduced_exponent reduced = reduce_by_ln2(x);
    if (const std::optional<std::uint32_t> fast = fast_exponential(reduced)) {
        return {*fast, true};
    }
    // The exact path decides every float the fast one leaves (the checks over every float).
    const scaled_sum value = exponential_in_fixed_point(reduced);
    return float_and_decision(false, value.sum, value.exponent, make_uint128(error_bound));
}

float correctly_rounded_exponential(float x)
{
    return float_from_bits(exponential_with_decision(x).bits);
}
