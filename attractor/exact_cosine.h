// The attractor's cosine of our own: the fixed-point cosine rounded as the library path rounds it.
#pragma once

#include "exact_rounding.h"
#include "fixed_point_trigonometry.h"

// |cos x| rounded once to double precision (53 bits), as the correctly rounded double cosine
// rounds it; the magnitude must not be zero.
significand_64 cosine_rounded_to_double(const signed_fixed_point& cosine);
