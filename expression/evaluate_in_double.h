// Evaluates g(x) as a C program with double variables does, beside the float evaluation: every
// operation rounded once to double, no contraction, nothing kept wider; NaNs made alike as in
// float. Only what is exact in double is offered: + - * /, ^2, ^3, abs and sqrt (IEEE rounds
// them correctly), and constants read exactly. The functions cos, sin, exp and log are correctly
// rounded here in float only; a g that uses one, or a constant not read exactly in double, has no
// double evaluation.
#pragma once

#include <cstdint>

#include "expression.h"

enum class double_evaluation : std::uint8_t {
    offered,
    function_in_float_only,  // g uses cos, sin, exp or log
    constant_not_exact,      // a number in g is not read exactly in double
};

double_evaluation double_evaluation_of(const expression& g);

// g(x) in double; only for a g whose double evaluation is offered.
double evaluate_in_double(const expression& g, double x);
