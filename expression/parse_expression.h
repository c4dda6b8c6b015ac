// Reads g(x) from text: numbers (decimal and hexadecimal, rounded once to float as the start value
// is), x, pi and e (the floats nearest to them), + - * / with the usual precedence, unary minus,
// parentheses, the powers ^2 and ^3, and the functions sqrt, abs, cos, sin, exp and log applied
// to a parenthesised argument. Blanks between the parts are allowed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "expression.h"

// The longest text and the deepest nesting (parentheses, functions, signs and powers) read: no
// input can exhaust the stack or take long to read.
inline constexpr std::size_t longest_expression_text = 1000;
inline constexpr std::size_t deepest_expression_nesting = 100;

struct expression_error {
    std::size_t position;  // 1-based: the character where reading stopped
    std::string message;   // German, plain ASCII: what was expected there
};

std::variant<expression, expression_error> parse_expression(std::string_view text);

// "Eingabefehler in g(x) bei Zeichen 7: ..." for the dialogue, without a line break.
std::string expression_error_text(const expression_error& error);
