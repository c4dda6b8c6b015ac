// Exact argument reduction for the cosine: any finite float x written as
// x = quadrant * pi/2 + r (modulo 2 pi) with |r| <= pi/4, r as a 128-bit fixed-point number.
#pragma once

#include "fixed_point.h"

struct reduced_argument {
    int quadrant;       // 0..3
    bool negative;      // the sign of r
    uint128 magnitude;  // |r| as a fixed-point value, within 2.3 * 2^-127 of the true |r|
};

// Payne and Hanek's reduction on |x|: |x| * 2/pi = k + f is formed from enough bits of 2/pi that
// k modulo 4 is exact for every float and the fraction f, cut to 128 bits, lies less than
// 2^-128 + 2^-192 below the true one; then r = f pi/2, with f taken from [-1/2, 1/2) by moving
// to the next quadrant (where 1 - f turns that error upwards). With pi/2 rounded down and the
// product cut to the format, |r| is within 2.3 * 2^-127 of the true value, above or below.
// x must be finite.
reduced_argument reduce_to_quarter_period(float x);
