#include "exact_cosine.h"

#include "cosine_step.h"
#include "float_bits.h"

// Why the fixed-point cosine, within 2^-123 of |cos x|, decides both roundings: rounding to double
// goes wrong only where |cos x| lies closer to a midpoint between two doubles than that bound.
// bench/cosine_margin.cpp measures the distance over all positive floats (the cosine is even): the
// closest approach is 2^-85.1, at x = 645.59729 (bits 0x4421663a), 38 bits away from the error
// bound; the smallest |cos x| is 2^-29.2, at x = 7.72917892e28 (bits 0x6f79be45). The tool ran 10
// minutes on two cores.

significand_64 cosine_rounded_to_double(const signed_fixed_point& cosine)
{
    return round_to_significant_bits(cosine.magnitude, -fraction_bits, double_precision);
}

float cosine_by_exact_arithmetic(float x)
{
    const signed_fixed_point cosine = cosine_in_fixed_point(x);
    if (is_zero(cosine.magnitude)) {
        return cosine.negative ? -0.0F : 0.0F;
    }
    // The two roundings of the library path, each exactly once: the cosine to double precision,
    // that double to single.
    return float_from_bits(
        round_and_pack_to_float(cosine.negative, cosine_rounded_to_double(cosine)));
}
