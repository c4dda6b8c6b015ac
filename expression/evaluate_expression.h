// Evaluates g(x) as a C program with float variables does: every operation rounded once to float
// (no contraction into fused operations, nothing kept wider), the functions correctly rounded.
// NaNs are the same on every processor: an operation with a NaN operand gives its first NaN
// operand, an invalid one the quiet NaN with the sign bit clear.
#pragma once

#include "expression.h"

float evaluate_in_float(const expression& g, float x);
