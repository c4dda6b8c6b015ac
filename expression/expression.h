// A function g(x) that a person typed, ready to evaluate: its operations in postfix order, each
// taking its operands from a stack of values and leaving its result there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum class operation : std::uint8_t {
    constant,  // pushes the node's value
    variable,  // pushes x
    negate,
    add,
    subtract,
    multiply,
    divide,
    square,  // t^2 is t * t
    cube,    // t^3 is (t * t) * t
    absolute,
    square_root,
    cosine,
    sine,
    exponential,
    logarithm,
};

struct expression_node {
    operation op;
    float constant;  // for operation::constant: the number as typed, rounded once to float
    // For operation::constant: the number as typed in double precision, where it is read exactly
    // (double_from_short_digits.h); pi and e are their nearest doubles.
    std::optional<double> double_constant;
};

struct expression {
    std::vector<expression_node> nodes;
    std::size_t stack_needed;  // the most values on the stack at once
};
