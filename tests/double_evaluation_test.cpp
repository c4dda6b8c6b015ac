// g(x) in double beside float: each text against the same function written in C++ with double
// variables (no contraction, nothing wider), the constants read exactly or not at all, and what is
// not offered in double.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>

#include "case_table.h"
#include "evaluate_in_double.h"
#include "parse_expression.h"
#include "parsed_expression.h"

namespace {

using case_table::PrintTo;

// Checks g(x) evaluated in double by comparing 64-bit patterns, so 0 and -0 count as different and
// a NaN matches only with the same sign and payload. One table pairs a text and a start value with
// the same formula in C++; the other pairs a text with the answer expected from
// double_evaluation_of. Texts go through parsed first, and the formula rows evaluate only after
// the expression is reported as offered. The closing tests pin the bits of constants and of NaNs.
std::uint64_t double_bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The text and in_c must apply the same operations in the same order, since regrouping can change
// the rounding. As in_c is a plain function pointer, its lambdas cannot capture anything.
struct evaluation_case {
    const char* why;
    const char* text;
    double x;
    double (*in_c)(double x);
};

// For the square, x = 1 + 2^-27 gives exactly 1 + 2^-26 + 2^-54. The last term is under half the
// spacing of doubles there (2^-53), so the rounded product drops it and the result is 2^-26.
const evaluation_case evaluations[] = {
    {"the repeller", "11*x - 2", 0.2, [](double x) { return 11.0 * x - 2.0; }},
    {"the other rearrangement", "(x + 2)/11", 0.2, [](double x) { return (x + 2.0) / 11.0; }},
    {"Newton for the root of two", "x/2 + 1/x", 1.5, [](double x) { return x / 2.0 + 1.0 / x; }},
    {"the logistic map", "4*x*(1 - x)", 0.3, [](double x) { return 4.0 * x * (1.0 - x); }},
    {"sqrt, rounded by IEEE", "sqrt(x + 1)", 2.0, [](double x) { return std::sqrt(x + 1.0); }},
    {"a square is one product", "x^2 - 1", 1.0 + 0x1p-27,
     [](double x) { return x * x - 1.0; }},  // an fma would keep 2^-54 here
    {"a decimal constant in double, not in float", "0.1*x", 3.0, [](double x) { return 0.1 * x; }},
    {"fifteen digits and a power of ten", "123456789012345e-22 + x", 0.0,
     [](double x) { return 123456789012345e-22 + x; }},
    {"pi and e as the nearest doubles", "pi*x + e", 1.0,
     [](double x) { return 3.141592653589793 * x + 2.718281828459045; }},
    {"a hexadecimal constant", "0x1.8p1 * x", 2.0, [](double x) { return 3.0 * x; }},
    {"an overflow to infinity", "x*x", 1e200, [](double x) { return x * x; }},
};

class double_evaluation_row : public testing::TestWithParam<evaluation_case> {};

TEST_P(double_evaluation_row, as_c_with_doubles)
{
    const evaluation_case& row = GetParam();
    const expression g = parsed(row.text);
    // ASSERT ends the row here, so a g that is not offered is never evaluated.
    ASSERT_EQ(double_evaluation_of(g), double_evaluation::offered) << row.text;
    EXPECT_EQ(double_bits(evaluate_in_double(g, row.x)), double_bits(row.in_c(row.x)))
        << row.text << " at " << row.x;
}

INSTANTIATE_TEST_SUITE_P(g, double_evaluation_row, testing::ValuesIn(evaluations),
                         case_table::row_name);

struct offer_case {
    const char* why;
    const char* text;
    double_evaluation offer;
};

// 12e35 is 120000000000000 * 10^22, still 15 digits, whereas 1e37 would need 10^15, which has 16.
const offer_case offers[] = {
    {"cos is correctly rounded in float only", "x + cos(x)",
     double_evaluation::function_in_float_only},
    {"so are sin, exp and log", "log(exp(sin(x)))", double_evaluation::function_in_float_only},
    {"sixteen digits", "1234567890123456*x", double_evaluation::constant_not_exact},
    {"a power beyond 10^22 and 15 digits", "1e37*x", double_evaluation::constant_not_exact},
    {"a power beyond 10^22 that the digits take", "12e35*x", double_evaluation::offered},
    {"a power below 10^-22", "1e-23*x", double_evaluation::constant_not_exact},
    {"fourteen hexadecimal digits", "0x1.fffffffffffffp0*x", double_evaluation::constant_not_exact},
    {"a subnormal double would be rounded", "0x1p-1023*x", double_evaluation::constant_not_exact},
    {"zeros after the digits do not count", "1.000000000000000000000*x",
     double_evaluation::offered},
    {"the smallest normal double", "0x1p-1022*x", double_evaluation::offered},
    {"10^22 itself", "1e22*x", double_evaluation::offered},
};

class double_offer : public testing::TestWithParam<offer_case> {};

TEST_P(double_offer, only_what_is_exact)
{
    EXPECT_EQ(double_evaluation_of(parsed(GetParam().text)), GetParam().offer) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(g, double_offer, testing::ValuesIn(offers), case_table::row_name);

TEST(double_evaluation, constants_are_read_exactly)
{
    // The final a is the repeating 9 rounded up; 0.1 taken through float would give
    // 0x3fb99999a0000000 instead.
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("0.1"), 0.0)), 0x3fb999999999999aU);
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("1e22"), 0.0)), double_bits(1e22));
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("0x1p-1022"), 0.0)), 0x0010000000000000U);
    // All bits zero means +0; -0 would have the top bit set.
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("0.0000"), 0.0)), 0U);
}

TEST(double_evaluation, nans_are_alike_on_every_processor)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Infinity minus infinity yields a NaN whose sign differs between processors, so the positive
    // quiet one is required.
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("x - x"), infinity)), 0x7ff8000000000000U);
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("sqrt(x)"), -1.0)), 0x7ff8000000000000U);
    double negative_nan = 0.0;
    // Sign bit set, quiet, payload 1: distinguishable from the NaN that 0/0 makes. The left
    // operand's NaN must come through the sum unchanged.
    const std::uint64_t negative_nan_bits = 0xfff8000000000001U;
    std::memcpy(&negative_nan, &negative_nan_bits, sizeof negative_nan);
    EXPECT_EQ(double_bits(evaluate_in_double(parsed("x + 0/0"), negative_nan)), negative_nan_bits);
}

}  // namespace
