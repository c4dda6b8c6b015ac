// The cosine and the sine of a float in exact integer arithmetic, before any rounding: for the
// attractor's step, for the correctly rounded functions, for the tool that measures how close the
// cosine comes to a rounding boundary, and for the tests.
#pragma once

#include "fixed_point.h"
#include "quarter_period_reduction.h"

struct signed_fixed_point {
    bool negative;
    uint128 magnitude;  // in the fixed-point format
};

// cos x for a finite float x, its magnitude within 2^-123 of the true |cos x|.
signed_fixed_point cosine_in_fixed_point(float x);

// sin x for a finite float x, its magnitude within 2^-123 of the true |sin x|.
signed_fixed_point sine_in_fixed_point(float x);

// Which series a reduced argument needs, cos r or sin |r|, and the sign of the result, for the
// cosine and for the sine of x (whose sign the sine carries).
struct series_choice {
    bool cosine_of_r;
    bool negative;
};
series_choice cosine_series_choice(const reduced_argument& reduced);
series_choice sine_series_choice(const reduced_argument& reduced, bool x_negative);
