// The correctly rounded functions with what the checks over every float ask of them: each
// function's float for any x, and whether the error bound of the evaluation that gave it decided
// the rounding, so that the float nearest to the evaluation is the right one. The values a
// function answers without arithmetic (NaN, infinities, arguments outside its domain or where the
// result is known) count as decided. The functions return these floats.
#pragma once

#include "rounding_with_error.h"

float_with_decision cosine_with_decision(float x);
float_with_decision sine_with_decision(float x);
float_with_decision exponential_with_decision(float x);
float_with_decision logarithm_with_decision(float x);
