// The cosine of our own in exact integer arithmetic, before its two roundings: for the step, for
// the tool that measures how close it comes to a rounding boundary, and for the tests.
#pragma once

#include "exact_rounding.h"
#include "fixed_point.h"

struct fixed_point_cosine {
    bool negative;
    uint128 magnitude;  // |cos x| in the fixed-point format, within 2^-123 of the true value
};

// cos x for a finite float x.
fixed_point_cosine cosine_in_fixed_point(float x);

// |cos x| rounded once to double precision (53 bits), as the correctly rounded double cosine
// rounds it; the magnitude must not be zero.
significand_64 cosine_rounded_to_double(const fixed_point_cosine& cosine);
