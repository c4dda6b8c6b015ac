// Reading and evaluating g(x): each text against the same function written in C++ with float
// variables (compiled with the project's options: no contraction, nothing wider than float), the
// messages at the place of the fault, and the limits that keep any text cheap to read.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "case_table.h"
#include "correctly_rounded_functions.h"
#include "evaluate_expression.h"
#include "float_bits.h"
#include "parse_expression.h"
#include "parsed_expression.h"

namespace {

using case_table::PrintTo;

// The lambdas in the table capture nothing, so they convert to the plain function pointer in_c.
struct evaluation_case {
    const char* why;
    const char* text;
    float x;
    float (*in_c)(float x);
};

// The arguments are chosen so that a wrong grouping or an extra precise step changes the result.
// At 1.5, x + 1e8 rounds back to 1e8, because floats there are 8 apart, and the left-to-right
// answer is 0; grouped from the right it would be 1.5. For the square, x is 1 + 2^-12: its product
// 1 + 2^-11 + 2^-24 is a tie that rounds to 1 + 2^-11, leaving 2^-11 after the subtraction.
const evaluation_case evaluations[] = {
    {"the other rearrangement of the repeller", "(x + 2)/11", 0.2F,
     [](float x) { return (x + 2.0F) / 11.0F; }},
    {"Newton for the root of two", "x/2 + 1/x", 1.0F, [](float x) { return x / 2.0F + 1.0F / x; }},
    {"the logistic map", "4*x*(1 - x)", 0.3F, [](float x) { return 4.0F * x * (1.0F - x); }},
    {"relaxation with cos", "x + 0.5*(cos(x) - x)", 1.0F,
     [](float x) { return x + 0.5F * (correctly_rounded_cosine(x) - x); }},
    {"exp of minus x", "exp(-x)", 0.5F, [](float x) { return correctly_rounded_exponential(-x); }},
    {"sqrt of x plus one", "sqrt(x + 1)", 2.0F,
     [](float x) { return correctly_rounded_square_root(x + 1.0F); }},
    {"a square is one product", "x^2 - 1", 1.000244140625F,
     [](float x) { return x * x - 1.0F; }},  // an fma would keep 2^-24 here
    {"a cube is two products", "x^3", 1.1F, [](float x) { return x * x * x; }},
    {"minus binds less than a power", "-x^2", 3.0F, [](float x) { return -(x * x); }},
    {"a power of a parenthesis", "(x - 1)^2", 0.5F,
     [](float x) { return (x - 1.0F) * (x - 1.0F); }},
    {"products and quotients from the left", "x/3*3", 0.1F,
     [](float x) { return x / 3.0F * 3.0F; }},
    {"sums from the left", "x + 1e8 - 1e8", 1.5F, [](float x) { return x + 1e8F - 1e8F; }},
    {"sin log and abs", "sin(x) + log(abs(x))", -2.5F,
     [](float x) { return correctly_rounded_sine(x) + correctly_rounded_logarithm(std::fabs(x)); }},
    {"pi and e as the nearest floats", "pi*x + e", 1.0F,
     [](float x) { return 3.14159265358979F * x + 2.71828182845905F; }},
    {"a hexadecimal constant", "0x1.8p1 * x", 2.0F, [](float x) { return 3.0F * x; }},
    {"blanks anywhere between parts", "  ( x+1 ) *  2 ", 1.0F,
     [](float x) { return (x + 1.0F) * 2.0F; }},
    {"a sign before a sign", "- -x", 4.0F, [](float x) { return x; }},
    {"an overflow to infinity", "x*x", 1e30F, [](float x) { return x * x; }},
};

class evaluation : public testing::TestWithParam<evaluation_case> {};

TEST_P(evaluation, as_c_with_floats)
{
    const evaluation_case& row = GetParam();
    // Comparing bits instead of values tells 0 from -0 and lets equal NaNs match, which == on
    // floats would not do.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed(row.text), row.x)), float_bits(row.in_c(row.x)))
        << row.text << " at " << row.x;
}

INSTANTIATE_TEST_SUITE_P(g, evaluation, testing::ValuesIn(evaluations), case_table::row_name);

TEST(expression, a_constant_is_rounded_once_to_float)
{
    // Halfway between 1 and the next float lies 1 + 2^-24; this number is just above it, and
    // rounds up, but a double first would round it onto the halfway point and then to 1.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("1.00000005960464477550"), 0.0F)), 0x3f800001U);
    // The suffix makes the compiler round the same decimal directly to float, the result the
    // reader has to match.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("0.1"), 0.0F)), float_bits(0.1F));
    // 1e-50 lies below half the smallest subnormal and becomes positive zero; 1e39 lies above the
    // largest float, about 3.4e38, and becomes infinity.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("1e-50"), 0.0F)), 0U);
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("1e39"), 0.0F)), 0x7f800000U);
}

// The checks go through float_bits because a NaN is unequal even to itself, and because the sign
// and payload are what is being tested.
TEST(expression, nans_are_alike_on_every_processor)
{
    const float infinity = float_from_bits(0x7f800000U);
    const float negative_nan = float_from_bits(0xffc00001U);
    // An invalid operation: the quiet NaN with a clear sign bit (x86 sets it).
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("x - x"), infinity)), 0x7fc00000U);
    // The NaN arises in 0/0 and must then pass unchanged through the addition.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("0/0 + x"), 1.0F)), 0x7fc00000U);
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("x*0"), infinity)), 0x7fc00000U);
    // A NaN operand: the first one passes (ARM would pass the second here).
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("x + 0/0"), negative_nan)), 0xffc00001U);
    // Both operands are NaNs here. The one from 0/0 comes first, so its clear sign wins over the
    // negative NaN in x.
    EXPECT_EQ(float_bits(evaluate_in_float(parsed("0/0 * x"), negative_nan)), 0x7fc00000U);
}

// Positions count from 1, and input that ends too early is reported one past its last character:
// "x +" has three characters and gives 4.
struct error_case {
    const char* why;
    std::string text;
    std::size_t position;
    const char* message;
};

// One level more than the limit; the error is expected at the 101st parenthesis. It has to be
// defined before the table that copies it, since objects in a file are initialised in order of
// definition.
const std::string too_deep = std::string(101, '(') + "x" + std::string(101, ')');

// A fault is placed where the unexpected part begins. For "x^2.5" that is 3, the start of the
// whole number and not its point; for "cos x" it is 5, after the blank; for "0,5*x" it is the
// comma, as 0 alone is already a complete constant. The last row is one x and 1000 blanks, so
// blanks count towards the length.
const error_case errors[] = {
    {"nothing typed", "", 1, "erwartet: eine Zahl, x, pi, e, eine Funktion oder ("},
    {"an operator without its right side", "x +", 4,
     "erwartet: eine Zahl, x, pi, e, eine Funktion oder ("},
    {"a parenthesis left open", "(x + 1", 7, "erwartet: )"},
    {"a product without its sign", "2x", 2, "erwartet: + - * / ^ oder das Ende"},
    {"an unknown name", "x + tan(x)", 5,
     "unbekannter Name tan; bekannt sind x, pi, e, sqrt, abs, cos, sin, exp, log"},
    {"a function without parenthesis", "cos x", 5, "erwartet: ( nach cos"},
    {"a power other than 2 or 3", "x^4", 3, "erwartet: 2 oder 3 nach ^"},
    {"a power of 2.5", "x^2.5", 3, "erwartet: 2 oder 3 nach ^"},
    {"a decimal comma", "0,5*x", 2, "erwartet: + - * / ^ oder das Ende"},
    {"counted in characters not bytes", "\xc3\xa4 + x", 1,
     "erwartet: eine Zahl, x, pi, e, eine Funktion oder ("},
    {"a typographic minus after a character", "x \xe2\x88\x92 1", 3,
     "erwartet: + - * / ^ oder das Ende"},
    {"one nesting too many", too_deep, 101, "zu tief geschachtelt: hoechstens 100 Ebenen"},
    {"one character too many", std::string("x").append(1000, ' '), 1001,
     "zu lang: hoechstens 1000 Zeichen"},
};

class reading_error : public testing::TestWithParam<error_case> {};

TEST_P(reading_error, says_where_and_what)
{
    const error_case& row = GetParam();
    const auto result = parse_expression(row.text);
    // An assertion that ends the test here, since std::get below would throw if the text had been
    // accepted.
    ASSERT_TRUE(std::holds_alternative<expression_error>(result)) << row.text;
    const expression_error& error = std::get<expression_error>(result);
    EXPECT_EQ(error.position, row.position);
    EXPECT_EQ(error.message, row.message);
}

INSTANTIATE_TEST_SUITE_P(g, reading_error, testing::ValuesIn(errors), case_table::row_name);

TEST(expression, the_limits_themselves_are_read)
{
    // Exactly 100 levels, one fewer than too_deep, so the two tests together pin the limit from
    // both sides.
    const std::string deepest = std::string(100, '(') + "x" + std::string(100, ')');
    EXPECT_EQ(evaluate_in_float(parsed(deepest), 2.0F), 2.0F);
    // An odd number of signs turns 2 into -2, so losing a single one would show in the result.
    std::string signs_then_x(99, '-');  // odd
    signs_then_x.push_back('x');
    EXPECT_EQ(evaluate_in_float(parsed(signs_then_x), 2.0F), -2.0F);
    // One x and 999 blanks make exactly 1000 characters, the longest text that is accepted.
    EXPECT_EQ(evaluate_in_float(parsed(std::string("x").append(999, ' ')), 2.0F), 2.0F);
    EXPECT_EQ(expression_error_text({7, "erwartet: )"}),
              "Eingabefehler in g(x) bei Zeichen 7: erwartet: )");
}

}  // namespace
