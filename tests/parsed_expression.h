// g(x) read from text for a test: a text that cannot be read fails the test and gives a NaN.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "parse_expression.h"

inline expression parsed(const std::string& text)
{
    auto result = parse_expression(text);
    if (const auto* error = std::get_if<expression_error>(&result)) {
        ADD_FAILURE() << text << ": " << expression_error_text(*error);
        return expression{{{operation::constant, NAN, std::nullopt}}, 1};
    }
    return std::get<expression>(result);
}
