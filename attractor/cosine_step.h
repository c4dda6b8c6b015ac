#pragma once

// One step of x = cos(x): the double-precision cosine of x, rounded to single precision.
// An infinity of either sign gives a quiet NaN with its sign bit clear; a NaN is returned as it is.
float cosine_step(float x);
