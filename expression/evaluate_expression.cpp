/*
 * Supplies the shared postfix walk with its float parts: the constants rounded to float, the
 * positive quiet NaN for invalid operations, and the correctly rounded functions.
 */
#include "evaluate_expression.h"

#include "correctly_rounded_functions.h"
#include "float_bits.h"
#include "postfix_evaluation.h"

namespace {

// The functions of g in float, each correctly rounded.
float float_function(operation op, float value)
{
    switch (op) {
        case operation::square_root:
            return correctly_rounded_square_root(value);
        case operation::cosine:
            return correctly_rounded_cosine(value);
        case operation::sine:
            return correctly_rounded_sine(value);
        case operation::exponential:
            return correctly_rounded_exponential(value);
        // unary_operation handles the sign, the powers and abs itself, so sqrt and these four are
        // what arrives; a newly added operation would be taken for a logarithm.
        default:  // operation::logarithm
            return correctly_rounded_logarithm(value);
    }
}

}  // namespace

float evaluate_in_float(const expression& g, float x)
{
    return evaluate_postfix(
        g, x, float_from_bits(0x7fc00000U),
        [](const expression_node& node) { return node.constant; }, float_function);
}
