#pragma once

// One step of x = 11 x - 2: the product 11 x and the difference (product minus 2) each formed with
// a 64-bit significand, then rounded once more to single precision (to nearest, ties to even).
// Overflow gives an infinity of the difference's sign; a NaN stays a NaN (made quiet).
//
// Precondition: configure_floating_point() (floating_point_environment.h) has run on the calling
// thread. Where `long double` is the x87 format the step computes with the x87 unit, which must
// round to nearest at its full 64-bit precision; some runtimes start it at 53 bits.
float linear_step(float x);

// The same step in exact integer arithmetic: 11 x - 2 computed exactly, rounded to 64 significant
// bits, then to single precision. It serves where `long double` is not the x87 extended format.
float linear_step_exact_integer(float x);

// The same step in the x87 extended format (`long double` with a 64-bit significand). Built only
// where `long double` is that format; the build then defines HAVE_EXTENDED_LONG_DOUBLE.
float linear_step_extended(float x);
