// The cosine and the sine of a reduced argument in 64-bit fixed point, with an error bound that
// decides the rounding of almost every float; the 128-bit evaluation decides the others. For the
// correctly rounded cosine and sine, and for the attractor's cosine of our own.
#pragma once

#include <cstdint>

#include "fixed_point.h"
#include "quarter_period_reduction.h"

// cos r or sin |r| of the reduction's r, in the fast format (fixed_point.h), within fast_error
// units of 2^-63 of the true value.
std::uint64_t fast_cosine_or_sine(const reduced_argument& reduced, bool cosine_of_r);
inline constexpr std::uint64_t fast_error = 8;
