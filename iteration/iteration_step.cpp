#include "iteration_step.h"

#include <variant>

#include "evaluate_expression.h"
#include "parse_expression.h"

namespace {

// The program runs one dialogue, and so takes one g, before its first step.
expression& current_function()
{
    static expression g{{{operation::variable, 0.0F, std::nullopt}}, 1};
    return g;
}

}  // namespace

float iteration_step(float x)
{
    return evaluate_in_float(current_function(), x);
}

std::string take_iteration_function(std::string_view text)
{
    auto read = parse_expression(text);
    if (const auto* error = std::get_if<expression_error>(&read)) {
        return expression_error_text(*error);
    }
    current_function() = std::get<expression>(std::move(read));
    return {};
}
