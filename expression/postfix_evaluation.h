// What the evaluation of g(x) in float and in double share: the arithmetic of T, each operation
// rounded once, with the NaN of a result made alike on every processor (the first NaN operand
// passes on, as processors differ in which one they pass; an invalid operation gives `invalid`,
// the positive quiet NaN, where x86 would set the sign bit), and the walk through the postfix
// nodes. What differs, the functions and the constants, each precision gives.
#pragma once

#include <cmath>
#include <vector>

#include "expression.h"

template <typename T>
T same_nan_everywhere(T result, T left, T right, T invalid)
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
    return invalid;
}

// + - * / of T.
template <typename T>
T binary_operation(operation op, T left, T right, T invalid)
{
    T result{};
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
    return same_nan_everywhere(result, left, right, invalid);
}

// The sign, the powers and abs of T; `function(op, value)` for every other operation.
template <typename T, typename Function>
T unary_operation(operation op, T value, T invalid, Function function)
{
    switch (op) {
        case operation::negate:
            return -value;  // flips the sign bit, of a NaN too, on every processor
        case operation::square:
            return binary_operation(operation::multiply, value, value, invalid);
        case operation::cube:
            return binary_operation(operation::multiply,
                                    binary_operation(operation::multiply, value, value, invalid),
                                    value, invalid);
        case operation::absolute:
            return std::fabs(value);
        default:
            return function(op, value);
    }
}

// g(x) in T: `constant_of(node)` gives a constant's value, `function(op, value)` the functions.
template <typename T, typename Constant, typename Function>
T evaluate_postfix(const expression& g, T x, T invalid, Constant constant_of, Function function)
{
    thread_local std::vector<T> stack;
    stack.clear();
    stack.reserve(g.stack_needed);
    for (const expression_node& node : g.nodes) {
        switch (node.op) {
            case operation::constant:
                stack.push_back(constant_of(node));
                break;
            case operation::variable:
                stack.push_back(x);
                break;
            case operation::add:
            case operation::subtract:
            case operation::multiply:
            case operation::divide: {
                const T right = stack.back();
                stack.pop_back();
                stack.back() = binary_operation(node.op, stack.back(), right, invalid);
                break;
            }
            default:
                stack.back() = unary_operation(node.op, stack.back(), invalid, function);
                break;
        }
    }
    return stack.back();
}
