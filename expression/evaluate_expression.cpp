#include "evaluate_expression.h"

#include <cmath>
#include <vector>

#include "correctly_rounded_functions.h"
#include "float_bits.h"

namespace {

// The NaN an operation gives, chosen alike on every processor: the first NaN operand where there
// is one (processors differ in which operand's NaN they pass on), else the positive quiet NaN of
// an invalid operation (x86 would give it the sign bit).
float same_nan_everywhere(float result, float left, float right)
{
    if (!std::isnan(result)) {
        return result;
    }
    if (std::isnan(left)) {
        return left;
    }
    if (std::isnan(right)) {
        return right;
    }
    return float_from_bits(0x7fc00000U);
}

float binary(operation op, float left, float right)
{
    float result = 0.0F;
    switch (op) {
        case operation::add:
            result = left + right;
            break;
        case operation::subtract:
            result = left - right;
            break;
        case operation::multiply:
            result = left * right;
            break;
        default:  // operation::divide
            result = left / right;
            break;
    }
    return same_nan_everywhere(result, left, right);
}

float unary(operation op, float value)
{
    switch (op) {
        case operation::negate:
            return -value;  // flips the sign bit, of a NaN too, on every processor
        case operation::square:
            return same_nan_everywhere(value * value, value, value);
        case operation::cube:
            return binary(operation::multiply, binary(operation::multiply, value, value), value);
        case operation::absolute:
            return std::fabs(value);
        case operation::square_root:
            return correctly_rounded_square_root(value);
        case operation::cosine:
            return correctly_rounded_cosine(value);
        case operation::sine:
            return correctly_rounded_sine(value);
        case operation::exponential:
            return correctly_rounded_exponential(value);
        default:  // operation::logarithm
            return correctly_rounded_logarithm(value);
    }
}

}  // namespace

float evaluate_in_float(const expression& g, float x)
{
    thread_local std::vector<float> stack;
    stack.clear();
    stack.reserve(g.stack_needed);
    for (const expression_node& node : g.nodes) {
        switch (node.op) {
            case operation::constant:
                stack.push_back(node.constant);
                break;
            case operation::variable:
                stack.push_back(x);
                break;
            case operation::add:
            case operation::subtract:
            case operation::multiply:
            case operation::divide: {
                const float right = stack.back();
                stack.pop_back();
                stack.back() = binary(node.op, stack.back(), right);
                break;
            }
            default:
                stack.back() = unary(node.op, stack.back());
                break;
        }
    }
    return stack.back();
}
