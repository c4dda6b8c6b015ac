#include "exact_cosine.h"

#include <cstdint>
#include <optional>

#include "cosine_step.h"
#include "fast_trigonometry.h"
#include "float_bits.h"
#include "rounding_with_error.h"

// Why the fixed-point cosine, within 2^-123 of |cos x|, decides both roundings: rounding to double
// goes wrong only where |cos x| lies closer to a midpoint between two doubles than that bound.
// bench/cosine_margin.cpp measures the distance over all positive floats (the cosine is even): the
// closest approach is 2^-85.1, at x = 645.59729 (bits 0x4421663a), 38 bits away from the error
// bound; the smallest |cos x| is 2^-29.2, at x = 7.72917892e28 (bits 0x6f79be45). The tool ran 10
// minutes on two cores.

namespace {

// Rounding |cos x| <= 1 to double moves it by at most half a double's unit below 1, 2^-54: 2^9
// units of the fast format. Where every value within the fast path's bound and that much more
// rounds to one float, the double the library path rounds to lies in that interval too, so the
// second rounding gives that float.
constexpr std::uint64_t half_unit_of_double_below_one = std::uint64_t{1} << 9U;

std::optional<std::uint32_t> cosine_by_fast_path_after_double(const reduced_argument& reduced)
{
    const series_choice choice = cosine_series_choice(reduced);
    return float_if_decided(
        choice.negative, make_uint128(fast_cosine_or_sine(reduced, choice.cosine_of_r)),
        -fast_fraction_bits, make_uint128(fast_error + half_unit_of_double_below_one));
}

}  // namespace

significand_64 cosine_rounded_to_double(const signed_fixed_point& cosine)
{
    return round_to_significant_bits(cosine.magnitude, -fraction_bits, double_precision);
}

float cosine_by_exact_arithmetic(float x)
{
    if (const std::optional<std::uint32_t> fast =
            cosine_by_fast_path_after_double(reduce_to_quarter_period(x))) {
        return float_from_bits(*fast);
    }
    const signed_fixed_point cosine = cosine_in_fixed_point(x);
    if (is_zero(cosine.magnitude)) {
        return cosine.negative ? -0.0F : 0.0F;
    }
    // The two roundings of the library path, each exactly once: the cosine to double precision,
    // that double to single.
    return float_from_bits(
        round_and_pack_to_float(cosine.negative, cosine_rounded_to_double(cosine)));
}
