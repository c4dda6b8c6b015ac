#pragma once

// The attractor's step, (float) cos((double) x): the float widened exactly, its cosine rounded
// once to double and that double once more to float. An infinity of either sign gives a quiet
// NaN with its sign bit clear; a NaN comes back unchanged.
float cosine_step(float x);

// The step's value for a finite x, chosen for the platform: the C library's cosine where it is
// correctly rounded for every float argument, our own where it is not.
float cosine_of_finite(float x);

// (float) cos((double) x) with the C library's cosine.
float cosine_by_library(float x);

// The correctly rounded double-precision cosine of a finite x, rounded to single precision, in
// exact integer arithmetic: the same on every platform and with every compiler.
float cosine_by_exact_arithmetic(float x);
