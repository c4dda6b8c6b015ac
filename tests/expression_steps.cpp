/*
 * Reads each formula once, on the first call of its step, and evaluates the stored result for each
 * x.
 */
#include "expression_steps.h"

#include <variant>

#include "evaluate_expression.h"
#include "parse_expression.h"

namespace {

expression read(const char* text)
{
    // Throws std::bad_variant_access if the text does not parse.
    return std::get<expression>(parse_expression(text));
}

}  // namespace

float typed_newton_step(float x)
{
    static const expression g = read("x/2 + 1/x");
    return evaluate_in_float(g, x);
}

float typed_mixed_step(float x)
{
    static const expression g =
        read("sqrt(abs(x)) + cos(x)*sin(x) - exp(-abs(x))/log(abs(x) + 2) + x^3/(x^2 + 1)");
    return evaluate_in_float(g, x);
}
