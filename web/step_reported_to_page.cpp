#include <emscripten.h>

#include <cstdint>
#include <string>

#include "exact_float_text.h"
#include "float_bits.h"
#include "step_observer.h"

// The page draws the floats the step returned, not the six decimals of their lines: each step
// reports its value and the next one as bit patterns, the start value included. The page asks
// for the exact texts of the floats it lists (every digit, and the hexadecimal form) through the
// two exported functions below: the programs' own exact arithmetic, not JavaScript's printing.

namespace {

// clang-format off: JavaScript
// NOLINTBEGIN: the macro defines a JavaScript function
EM_JS(void, page_step, (std::uint32_t value, std::uint32_t next),
      { Module.page_step(value >>> 0, next >>> 0); });
// NOLINTEND
// clang-format on

step_function watched_step = nullptr;  // one program a module: one step

float step_reported_to_page(float value)
{
    const float next = watched_step(value);
    page_step(float_bits(value), float_bits(next));
    return next;
}

}  // namespace

step_function observed_step(step_function step)
{
    watched_step = step;
    return step_reported_to_page;
}

// The step itself, unreported: the page draws the curve of a step it cannot compute itself (the
// g(x) a person typed) from the program's own floats. Before the program has its step, the curve
// is y = x.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint32_t page_step_value(std::uint32_t bits)
{
    return watched_step == nullptr ? bits : float_bits(watched_step(float_from_bits(bits)));
}

// The texts live until the next call of the same function; the page copies them at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* page_exact_decimal(std::uint32_t bits)
{
    static std::string text;
    text = exact_decimal(float_from_bits(bits));
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* page_exact_hexadecimal(std::uint32_t bits)
{
    static std::string text;
    text = exact_hexadecimal(float_from_bits(bits));
    return text.c_str();
}
