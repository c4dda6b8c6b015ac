// The two steps: the figures of both iterations, cos of the special values, and the linear step's
// two paths (x87 extended and exact integers) against each other.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <utility>

#include "case_table.h"
#include "cosine_step.h"
#include "exact_cosine.h"
#include "float_bits.h"
#include "linear_step.h"

namespace {

using case_table::PrintTo;

std::uint32_t bits_of(float value)
{
    return float_bits(value);
}

float from_bits(std::uint32_t bits)
{
    return float_from_bits(bits);
}

float iterate(float (*step)(float), float start, int count)
{
    for (int done = 0; done < count; ++done) {
        start = step(start);
    }
    return start;
}

TEST(cosine_step, special_values)
{
    EXPECT_EQ(bits_of(cosine_step(std::numeric_limits<float>::infinity())), 0x7fc00000U);
    EXPECT_EQ(bits_of(cosine_step(-std::numeric_limits<float>::infinity())), 0x7fc00000U);
    for (const std::uint32_t nan : {0x7fc00000U, 0xffc00001U, 0x7fd12345U}) {
        EXPECT_EQ(bits_of(cosine_step(from_bits(nan))), nan);
    }
    EXPECT_EQ(cosine_step(0.0F), 1.0F);
    EXPECT_EQ(cosine_step(-0.0F), 1.0F);
}

TEST(cosine_step, two_cycle_around_the_fixed_point)
{
    const float fixed = std::strtof("0.7390851378", nullptr);
    const float below = std::nextafter(fixed, 0.0F);
    const float above = std::nextafter(fixed, 1.0F);
    EXPECT_EQ(cosine_step(fixed), fixed);
    EXPECT_EQ(cosine_step(below), above);
    EXPECT_EQ(cosine_step(above), below);
    EXPECT_EQ(below, std::strtof("0.7390850782", nullptr));
    EXPECT_EQ(above, std::strtof("0.7390851974", nullptr));
    // From 1 the run falls into the cycle: even steps above, odd steps below.
    EXPECT_EQ(iterate(cosine_step, 1.0F, 38), above);
    EXPECT_EQ(iterate(cosine_step, 1.0F, 39), below);
    EXPECT_EQ(iterate(cosine_step, 1.0F, 1000), above);
}

struct cosine_figure {
    const char* why;
    const char* start;
    const char* expected;  // the correctly rounded double cosine, rounded to float
};

class cosine_figures : public testing::TestWithParam<cosine_figure> {};

// The step on this platform and the exact arithmetic give the correctly rounded figure, also
// where an x87 fcos (MinGW-w64's cosine) loses the argument's reduction.
TEST_P(cosine_figures, step_and_exact_agree)
{
    const cosine_figure& figure = GetParam();
    const float start = std::strtof(figure.start, nullptr);
    const float expected = std::strtof(figure.expected, nullptr);
    EXPECT_EQ(bits_of(cosine_step(start)), bits_of(expected));
    EXPECT_EQ(bits_of(cosine_by_exact_arithmetic(start)), bits_of(expected));
}

INSTANTIATE_TEST_SUITE_P(
    attractor, cosine_figures,
    testing::Values(cosine_figure{"one", "1", "0.540302306"},
                    cosine_figure{"just above pi/2, from the sine", "1.5707964", "-4.37113883e-08"},
                    cosine_figure{"just above pi", "3.1415927", "-1"},
                    cosine_figure{"smallest subnormal", "1e-45", "1"},
                    cosine_figure{"where fcos starts to err", "1021386.75", "0.000446520367"},
                    cosine_figure{"large, needs many bits of 2/pi", "78466296", "0.704934478"},
                    cosine_figure{"two to the 63", "9.223372036854775808e18", "0.0118000768"},
                    // The two floats (and their negatives) whose cosine, rounded to double, lands
                    // on a midpoint between floats, so that rounding twice gives another float
                    // than rounding once would.
                    cosine_figure{"rounded twice, near 2^63", "1.10046776e19", "0.996410131"},
                    cosine_figure{"rounded twice, near 2^67", "1.72699834e20", "0.969057918"},
                    cosine_figure{"largest float", "3.4028234663852886e38", "0.853021026"},
                    cosine_figure{"largest float, negative", "-3.4028234663852886e38",
                                  "0.853021026"}),
    case_table::row_name);

// The floats whose cosine lies closest to a midpoint between two doubles, as bench/cosine_margin
// found them over all floats (the closest 2^-85.1 away): only here does rounding to double need
// nearly all the accuracy the cosine of our own claims, and the float results alone would not
// show a loss of it. Expected: the GNU C library's cos, correctly rounded, written as hexadecimal
// floating-point literals.
TEST(cosine_by_exact_arithmetic, rounds_the_closest_cases_to_the_right_double)
{
    const std::pair<std::uint32_t, double> closest[] = {
        {0x4421663aU, -0x1.25d197e55bf13p-22}, {0x50a3e87fU, -0x1.149dafd6b8987p-29},
        {0x3f20ea0cU, 0x1.9e2400180659ep-1},   {0x4942008eU, -0x1.6719b70c17b85p-19},
        {0x6f79be45U, -0x1.bbdd52a58eafbp-30}, {0x4e13d4a5U, -0x1.8982a036335f3p-26},
        {0x7c5fbb9bU, 0x1.14e47a41f55a8p-12},  {0x4990b6b1U, -0x1.fe398019eb80cp-21},
        {0x47236e29U, -0x1.0a27f99714d78p-17}, {0x3fc91e7aU, -0x1.d3ebbace5bb5ap-12},
    };
    for (const auto& [bits, expected] : closest) {
        const signed_fixed_point cosine = cosine_in_fixed_point(float_from_bits(bits));
        const significand_64 rounded = cosine_rounded_to_double(cosine);
        const double magnitude =
            std::ldexp(static_cast<double>(rounded.significand), rounded.exponent);
        EXPECT_EQ(cosine.negative ? -magnitude : magnitude, expected) << std::hex << bits;
    }
}

// The error budget of the cosine of our own, before any rounding: |cos x| in the fixed-point
// format within 2^-123 (16 units of 2^-127) of |cos x| computed by an independent method to 200
// digits (tests/cosine_reference.py, Python's decimal arithmetic), floored to the same format.
// The arguments are those where the float results depend on that accuracy most, the float
// nearest pi/4 (the longest series) and the largest float (the widest reduction). A series two
// terms short shows here (14 of the 16 terms: off at one argument, 13: at four), long before any
// float changes; one term short stays inside the budget at every argument, and only the checks
// over all floats can tell it. A reduction with too few bits of 2/pi shows here as well.
TEST(cosine_by_exact_arithmetic, stays_within_its_error_budget)
{
    struct reference {
        std::uint32_t bits;
        std::uint64_t high;  // floor(|cos x| * 2^127), two words
        std::uint64_t low;
    };
    const reference references[] = {
        {0x4421663aU, 0x0000024ba32fcab7U, 0xe26ffc29b1b6c51dU},
        {0x50a3e87fU, 0x000000045276bf5aU, 0xe261a3d778bc6d73U},
        {0x3f20ea0cU, 0x67890006019679ffU, 0xfffffc0a395eca6dU},
        {0x4942008eU, 0x000016719b70c17bU, 0x857ffb970837beb2U},
        {0x6f79be45U, 0x0000000377baa54bU, 0x1d5f6b31fb086329U},
        {0x4e13d4a5U, 0x00000031305406c6U, 0x6be6fb1c1a8903ffU},
        {0x7c5fbb9bU, 0x0008a723d20faad4U, 0x3ffffaa00ebc770eU},
        {0x4990b6b1U, 0x000007f8e60067aeU, 0x031ff72364dbf8c9U},
        {0x47236e29U, 0x00004289fe65c535U, 0xde0009a53c83aeadU},
        {0x3fc91e7aU, 0x000e9f5dd672ddadU, 0x3ffff5d21c742efeU},
        {0x3f490fdbU, 0x5a827978ccd660f9U, 0x6b24b9ccf8fc92d0U},
        {0x3f490fdaU, 0x5a8279d34f4feee5U, 0x36509d3cddda7dbaU},
        {0x7f7fffffU, 0x6d2fcb1e6f7f36a9U, 0x4fb5b004fd978258U},
        {0x3f800000U, 0x4528a03ed41a2e48U, 0xe12336cbb438de94U},
        {0x3f000000U, 0x7054a0196df53e76U, 0xdeeeced17d7d6cc2U},
        {0x40490fdbU, 0x7fffffffffff7652U, 0x1249c7423bb3d528U},
    };
    const uint128 budget = make_uint128(16 + 1);  // the bound, and the reference's flooring
    for (const reference& given : references) {
        const uint128 ours = cosine_in_fixed_point(float_from_bits(given.bits)).magnitude;
        const uint128 exact = {given.high, given.low};
        const uint128 error =
            less_than(ours, exact) ? subtract(exact, ours) : subtract(ours, exact);
        EXPECT_TRUE(less_than(error, budget)) << std::hex << given.bits << ": off by " << error.high
                                              << " " << error.low << " units of 2^-127";
    }
}

// Below 2^19 every C library's cosine, MinGW-w64's included, is accurate: the exact arithmetic
// must agree with it on every exponent and on random significands.
TEST(cosine_by_exact_arithmetic, agrees_with_the_library_on_moderate_arguments)
{
    std::mt19937 random(20261215);
    int disagreements = 0;
    for (std::uint32_t biased_exponent = 0; biased_exponent < 127 + 19; ++biased_exponent) {
        for (int sample = 0; sample < 4000; ++sample) {
            const std::uint32_t sign = sample % 2 == 0 ? 0U : 0x80000000U;
            const float x = from_bits(sign | biased_exponent << 23U | (random() & 0x7fffffU));
            if (bits_of(cosine_by_exact_arithmetic(x)) != bits_of(cosine_by_library(x)) &&
                ++disagreements <= 10) {
                ADD_FAILURE() << std::hex << "x bits " << bits_of(x) << ": exact "
                              << bits_of(cosine_by_exact_arithmetic(x)) << ", library "
                              << bits_of(cosine_by_library(x));
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

struct linear_figure {
    const char* why;
    float start;
    int count;
    const char* expected;  // the exact decimal value of the float expected
};

class linear_figures : public testing::TestWithParam<linear_figure> {};

TEST_P(linear_figures, both_paths_agree)
{
    const linear_figure& figure = GetParam();
    const float expected = std::strtof(figure.expected, nullptr);
    EXPECT_EQ(bits_of(iterate(linear_step, figure.start, figure.count)), bits_of(expected));
    EXPECT_EQ(bits_of(iterate(linear_step_exact_integer, figure.start, figure.count)),
              bits_of(expected));
}

INSTANTIATE_TEST_SUITE_P(
    repeller, linear_figures,
    testing::Values(
        linear_figure{"small integers are exact", 1.0F, 3, "1065"},
        linear_figure{"from zero", 0.0F, 3, "-266"},
        linear_figure{"negative zero gives -2 as well", -0.0F, 1, "-2"},
        // 11 x16 lies halfway between two floats; the exact subtraction of 2 tips it down.
        linear_figure{"halfway, decided by the subtraction", 1.0F, 17, "404357598821744640"},
        // 11 x36 exceeds 2^65 and is halfway: the 64-bit difference is the product, which
        // then rounds to even.
        linear_figure{"halfway above 2^65", 0.2F, 37, "1013396877633253184904842182656"},
        linear_figure{"largest finite before overflow", 1.0F, 37,
                      "272031592109229708498372356067544793088"},
        linear_figure{"overflow to infinity", 1.0F, 38, "inf"},
        linear_figure{"infinity stays", 1.0F, 40, "inf"},
        linear_figure{"below the fixed point to negative infinity", 0.19999999F, 45, "-inf"}),
    case_table::row_name);

TEST(linear_step, nan_stays_nan_made_quiet_with_its_sign)
{
    for (const std::uint32_t nan : {0x7fc00000U, 0xffc00000U, 0x7f800001U, 0xff812345U}) {
        EXPECT_EQ(bits_of(linear_step_exact_integer(from_bits(nan))), nan | 0x00400000U);
#ifdef HAVE_EXTENDED_LONG_DOUBLE
        EXPECT_EQ(bits_of(linear_step_extended(from_bits(nan))), nan | 0x00400000U);
#endif
    }
}

#ifdef HAVE_EXTENDED_LONG_DOUBLE
// The exact integer path must agree bit for bit with the x87 path: every exponent with the
// significands at its edges and random ones, and every float in windows where the rounding is
// hardest: around the fixed point 2/11 (cancellation), around FLT_MAX / 11 (overflow), and
// around 2^-35 and 2^65 / 11 (where the 64-bit difference starts and stops being exact).
TEST(linear_step, exact_integer_path_agrees_with_the_extended_path)
{
    std::vector<std::uint32_t> patterns;
    std::mt19937 random(20261215);
    for (std::uint32_t exponent = 0; exponent < 256; ++exponent) {
        for (std::uint32_t fraction : {0U, 1U, 2U, 0x400000U, 0x7ffffeU, 0x7fffffU}) {
            patterns.push_back(exponent << 23U | fraction);
        }
        for (int sample = 0; sample < 2000; ++sample) {
            patterns.push_back(exponent << 23U | (random() & 0x7fffffU));
        }
    }
    for (const float centre : {2.0F / 11.0F, std::numeric_limits<float>::max() / 11.0F,
                               0x1p-35F / 11.0F, 0x1p65F / 11.0F, 0x1p-35F, 0x1p65F}) {
        for (std::uint32_t offset = 0; offset < 20000; ++offset) {
            patterns.push_back(bits_of(centre) - 10000 + offset);
        }
    }
    int disagreements = 0;
    for (const std::uint32_t pattern : patterns) {
        for (const std::uint32_t sign : {0U, 0x80000000U}) {
            const float x = from_bits(pattern | sign);
            if (bits_of(linear_step_exact_integer(x)) != bits_of(linear_step_extended(x)) &&
                ++disagreements <= 10) {
                ADD_FAILURE() << std::hex << "x bits " << (pattern | sign) << ": integer "
                              << bits_of(linear_step_exact_integer(x)) << ", extended "
                              << bits_of(linear_step_extended(x));
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}
#endif

}  // namespace
