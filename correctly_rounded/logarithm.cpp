// The correctly rounded natural logarithm: a fast evaluation in 64-bit fixed point, and where its
// error bound cannot decide the rounding, the same steps in 128 bits.
//
// x = m 2^e with m = M / B in [sqrt(1/2), sqrt 2), M the 24-bit significand and B = 2^23 or 2^24.
// log m = 2 atanh s = 2 s (sum of z^n / (2n + 1)), s = (M - B) / (M + B), z = s^2, |s| < 0.1716.
// Errors in units of 2^-127: s is the exact quotient cut, within 1; z within 1 + 2 |s| < 1.35;
// the series for n = 0..25 leaves out less than 2^-132, Horner's rule truncates coefficient and
// product by at most 1 each, carried errors shrinking by z < 0.03: within 2.1, and z's error adds
// at most 0.35 * 1.35 < 0.5 through the series' slope; the product with s truncates by 1 and
// carries s's error times the sum (below 1.01) and the sum's error times s: 1 + 1.01 + 0.45; then
// doubled: log m within 5 units, bound 8.
//
// For e = 0 that is the result. Otherwise log x = e ln 2 + log m, formed in units of 2^-120 (the
// integer part needs 7 bits): e L / 2^8 with L = floor(ln 2 2^128), low by at most |e| / 2^8 + 1
// <= 1.6, and log m cut to the coarser unit, within 1 + 5/128: 2.7 in all, bound 4. Its magnitude
// is at least ln 2 - log sqrt 2 > 0.34.
//
// The fast path takes the same steps in units of 2^-63, with the series for n = 0..13 (what it
// leaves out is below 2^-75, a 4096th of a unit): the same errors, log m within 5 units of 2^-63,
// bound 8; for e != 0 in units of 2^-56, with L = floor(ln 2 2^64), low by at most
// |e| / 2^8 + 1 <= 1.6 again: bound 4.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "correctly_rounded_functions.h"
#include "correctly_rounded_paths.h"
#include "fixed_point.h"
#include "float_bits.h"
#include "invalid_operation.h"
#include "rounding_with_error.h"

namespace {

constexpr uint128 ln2_128 = {0xb17217f7d1cf79abU, 0xc9e3b39803f2f6afU};  // floor(ln 2 2^128)
constexpr std::size_t series_terms = 25;
constexpr int wide_fraction_bits = 120;
constexpr std::uint64_t bound_near_one = 8;  // units of 2^-127, for e = 0
constexpr std::uint64_t bound_wide = 4;      // units of 2^-120, otherwise

constexpr std::uint64_t ln2_64 = 0xb17217f7d1cf79abU;  // floor(ln 2 2^64)
constexpr std::size_t fast_series_terms = 13;
constexpr int fast_wide_fraction_bits = 56;
constexpr std::uint64_t fast_bound_near_one = 8;  // units of 2^-63, for e = 0
constexpr std::uint64_t fast_bound_wide = 4;      // units of 2^-56, otherwise

// 1/(2n + 1) in the fixed-point format, rounded down.
constexpr std::array<uint128, series_terms + 1> odd_reciprocals = [] {
    std::array<uint128, series_terms + 1> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n] = divide_by_small(fixed_one, static_cast<std::uint32_t>(2 * n + 1)).quotient;
    }
    return table;
}();

// 1/(2n + 1) in the fast format, rounded down.
constexpr std::array<std::uint64_t, fast_series_terms + 1> fast_odd_reciprocals = [] {
    std::array<std::uint64_t, fast_series_terms + 1> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n] = fast_one / (2 * n + 1);
    }
    return table;
}();

// |log x| = magnitude 2^exponent, its sign, and the error bound in units of its last place.
struct signed_logarithm {
    bool negative;
    uint128 magnitude;
    int exponent;
    std::uint64_t error;
};

// floor(numerator 2^127 / divisor) for numerator < divisor < 2^25, by two long divisions.
uint128 quotient_in_fixed_point(std::uint32_t numerator, std::uint32_t divisor)
{
    const small_division upper = divide_by_small(shift_left(make_uint128(numerator), 103), divisor);
    const std::uint64_t lower = (std::uint64_t{upper.remainder} << 24U) / divisor;  // below 2^24
    return add(shift_left(upper.quotient, 24), make_uint128(lower));
}

// log m as a signed fixed-point value.
struct log_of_significand {
    bool negative;
    uint128 magnitude;
};

log_of_significand logarithm_of_significand(std::uint32_t significand, std::uint32_t base)
{
    const bool negative = significand < base;
    const std::uint32_t difference = negative ? base - significand : significand - base;
    const uint128 s = quotient_in_fixed_point(difference, significand + base);
    const uint128 z = multiply_fixed(s, s);
    uint128 sum = odd_reciprocals.at(series_terms);
    for (std::size_t n = series_terms; n-- > 0;) {
        sum = add(odd_reciprocals.at(n), multiply_fixed(z, sum));
    }
    return {negative, shift_left(multiply_fixed(s, sum), 1)};
}

// x = (M / B) 2^e for a positive finite x, M / B in [sqrt(1/2), sqrt 2).
struct split_argument {
    std::uint32_t significand;  // M, 24 bits, subnormals included
    std::uint32_t base;         // B
    int e;
};

split_argument split_logarithm_argument(float x)
{
    const float_fields fields = decode_float(float_bits(x));
    std::uint32_t significand = fields.significand;
    int exponent = fields.exponent;
    while (significand < (1U << 23U)) {
        significand <<= 1U;
        --exponent;
    }
    // m = significand / 2^23 in [1, 2); from sqrt 2 on, m / 2 with e one higher.
    constexpr std::uint32_t sqrt2_scaled = 11863283U;  // floor(sqrt 2 2^23)
    if (significand > sqrt2_scaled) {
        return {significand, 1U << 24U, exponent + 24};
    }
    return {significand, 1U << 23U, exponent + 23};
}

// floor(numerator 2^63 / divisor) for numerator < divisor < 2^25, by two long divisions in
// 64-bit words.
std::uint64_t quotient_in_fast_format(std::uint32_t numerator, std::uint32_t divisor)
{
    const std::uint64_t upper_dividend = std::uint64_t{numerator} << 39U;  // below 2^64
    const std::uint64_t upper = upper_dividend / divisor;
    const std::uint64_t lower = (upper_dividend % divisor << 24U) / divisor;  // below 2^24
    return upper << 24U | lower;
}

// log m in the fast format, as a sign and a magnitude.
struct fast_log_of_significand {
    bool negative;
    std::uint64_t magnitude;
};

fast_log_of_significand fast_logarithm_of_significand(std::uint32_t significand, std::uint32_t base)
{
    const bool negative = significand < base;
    const std::uint32_t difference = negative ? base - significand : significand - base;
    const std::uint64_t s = quotient_in_fast_format(difference, significand + base);
    const std::uint64_t z = multiply_fast(s, s);
    std::uint64_t sum = fast_odd_reciprocals.at(fast_series_terms);
    for (std::size_t n = fast_series_terms; n-- > 0;) {
        sum = fast_odd_reciprocals.at(n) + multiply_fast(z, sum);
    }
    return {negative, multiply_fast(s, sum) << 1U};
}

signed_logarithm fast_logarithm(float x)
{
    const split_argument split = split_logarithm_argument(x);
    const fast_log_of_significand log_m =
        fast_logarithm_of_significand(split.significand, split.base);
    if (split.e == 0) {
        return {log_m.negative, make_uint128(log_m.magnitude), -fast_fraction_bits,
                fast_bound_near_one};
    }
    // e L / 2^8: the product's bits from 8 up (it lies below 2^71).
    const uint128 product =
        multiply_64(ln2_64, static_cast<std::uint64_t>(split.e < 0 ? -split.e : split.e));
    const std::uint64_t e_ln2 = product.high << 56U | product.low >> 8U;
    const std::uint64_t log_m_wide =
        log_m.magnitude >> static_cast<unsigned>(fast_fraction_bits - fast_wide_fraction_bits);
    // |log m| < ln 2 <= |e ln 2|: the result has e's sign.
    const bool negative = split.e < 0;
    const std::uint64_t magnitude =
        negative == log_m.negative ? e_ln2 + log_m_wide : e_ln2 - log_m_wide;
    return {negative, make_uint128(magnitude), -fast_wide_fraction_bits, fast_bound_wide};
}

signed_logarithm logarithm_in_fixed_point(float x)
{
    const split_argument split = split_logarithm_argument(x);
    const std::uint32_t significand = split.significand;
    const std::uint32_t base = split.base;
    const int e = split.e;
    const log_of_significand log_m = logarithm_of_significand(significand, base);
    if (e == 0) {
        return {log_m.negative, log_m.magnitude, -fraction_bits, bound_near_one};
    }
    // e L / 2^8: the 136-bit product's bits 8..135.
    const uint256 product =
        multiply_128(ln2_128, make_uint128(static_cast<std::uint64_t>(e < 0 ? -e : e)));
    const uint128 e_ln2 = {product.low.high >> 8U | product.high.low << 56U,
                           product.low.low >> 8U | product.low.high << 56U};
    const uint128 log_m_wide = shift_right(log_m.magnitude, fraction_bits - wide_fraction_bits);
    // |log m| < ln 2 <= |e ln 2|: the result has e's sign.
    const bool negative = e < 0;
    const uint128 magnitude =
        negative == log_m.negative ? add(e_ln2, log_m_wide) : subtract(e_ln2, log_m_wide);
    return {negative, magnitude, -wide_fraction_bits, bound_wide};
}

}  // namespace

float_with_decision logarithm_with_decision(float x)
{
    if (std::isnan(x)) {
        return {float_bits(x), true};
    }
    if (x == 0.0F) {
        return {float_bits(-std::numeric_limits<float>::infinity()), true};
    }
    if (x < 0.0F) {
        return {float_bits(invalid_operation()), true};
    }
    if (std::isinf(x)) {
        return {float_bits(x), true};
    }
    if (x == 1.0F) {
        return {float_bits(0.0F), true};
    }
    const signed_logarithm fast = fast_logarithm(x);
    if (const std::optional<std::uint32_t> decided = float_if_decided(
            fast.negative, fast.magnitude, fast.exponent, make_uint128(fast.error))) {
        return {*decided, true};
    }
    // The exact path decides every float the fast one leaves (the checks over every float).
    const signed_logarithm value = logarithm_in_fixed_point(x);
    return float_and_decision(value.negative, value.magnitude, value.exponent,
                              make_uint128(value.error));
}

float correctly_rounded_logarithm(float x)
{
    return float_from_bits(logarithm_with_decision(x).bits);
}
