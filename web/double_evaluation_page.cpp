#include <emscripten.h>

#include <array>
#include <variant>

#include "evaluate_in_double.h"
#include "parse_expression.h"

// A run again in double precision beside its floats: the page hands over the step as text (a
// program's own equation, or the g(x) typed), and asks for each step in double. The text is read
// by the expression layer, as the program reads g(x): the page never evaluates text itself.

namespace {

// Room for the longest text the expression layer reads, at four UTF-8 bytes a character at most.
std::array<char, longest_expression_text * 4 + 2> double_text{};

expression& double_function()
{
    static expression g{{{operation::variable, 0.0F, std::nullopt}}, 1};
    return g;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* page_double_text()
{
    return double_text.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int page_double_text_capacity()
{
    return static_cast<int>(double_text.size());
}

// Reads the text written at page_double_text: 0 when its double evaluation is offered, 1 when it
// uses a function correctly rounded in float only, 2 for a number not read exactly in double, 3
// when the text cannot be read at all.
extern "C" EMSCRIPTEN_KEEPALIVE int page_double_function()
{
    auto read = parse_expression(double_text.data());
    if (std::holds_alternative<expression_error>(read)) {
        return 3;
    }
    const double_evaluation offer = double_evaluation_of(std::get<expression>(read));
    if (offer == double_evaluation::offered) {
        double_function() = std::get<expression>(std::move(read));
    }
    return static_cast<int>(offer);
}

extern "C" EMSCRIPTEN_KEEPALIVE double page_double_step(double x)
{
    return evaluate_in_double(double_function(), x);
}
