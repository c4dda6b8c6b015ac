#include "evaluate_in_double.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

double quiet_nan_with_clear_sign()
{
    constexpr std::uint64_t bits = 0x7ff8000000000000U;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// As in float: the first NaN operand passes on, an invalid operation gives the positive quiet
// NaN, whatever the processor would choose.
double same_nan_everywhere(double result, double left, double right)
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
    return quiet_nan_with_clear_sign();
}

double binary(operation op, double left, double right)
{
    double result = 0.0;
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

double unary(operation op, double value)
{
    switch (op) {
        case operation::negate:
            return -value;
        case operation::square:
            return binary(operation::multiply, value, value);
        case operation::cube:
            return binary(operation::multiply, binary(operation::multiply, value, value), value);
        case operation::absolute:
            return std::fabs(value);
        default:  // operation::square_root, the one function offered
            return same_nan_everywhere(std::sqrt(value), value, value);
    }
}

}  // namespace

double_evaluation double_evaluation_of(const expression& g)
{
    for (const expression_node& node : g.nodes) {
        switch (node.op) {
            case operation::cosine:
            case operation::sine:
            case operation::exponential:
            case operation::logarithm:
                return double_evaluation::function_in_float_only;
            case operation::constant:
                if (!node.double_constant.has_value()) {
                    return double_evaluation::constant_not_exact;
                }
                break;
            default:
                break;
        }
    }
    return double_evaluation::offered;
}

double evaluate_in_double(const expression& g, double x)
{
    thread_local std::vector<double> stack;
    stack.clear();
    stack.reserve(g.stack_needed);
    for (const expression_node& node : g.nodes) {
        switch (node.op) {
            case operation::constant:
                stack.push_back(node.double_constant.value_or(quiet_nan_with_clear_sign()));
                break;
            case operation::variable:
                stack.push_back(x);
                break;
            case operation::add:
            case operation::subtract:
            case operation::multiply:
            case operation::divide: {
                const double right = stack.back();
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
