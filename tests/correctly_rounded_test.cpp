// The correctly rounded functions: the special values C prescribes, and a sample of floats against
// MPFR, strided over all 2^32 and dense where a function changes its way of computing (the
// thresholds of its shortcuts, arguments near 1 and near multiples of pi/2). The checks over every
// float are correctly_rounded_exhaustive_test.

#include <gtest/gtest.h>

#include <cstdint>

#include "case_table.h"
#include "correctly_rounded_cases.h"
#include "float_bits.h"

namespace {

using case_table::PrintTo;

struct special_case {
    const char* why;
    std::size_t function;  // index in functions_under_test
    std::uint32_t argument;
    std::uint32_t expected;
};

constexpr std::size_t cos_index = 0;
constexpr std::size_t sin_index = 1;
constexpr std::size_t exp_index = 2;
constexpr std::size_t log_index = 3;
constexpr std::size_t sqrt_index = 4;

// Written from C's rules for the float functions (Annex F), not from the code.
const special_case special_cases[] = {
    {"cos of infinity is nan", cos_index, 0x7f800000U, 0x7fc00000U},
    {"cos of minus infinity is nan", cos_index, 0xff800000U, 0x7fc00000U},
    {"cos of minus zero is one", cos_index, 0x80000000U, 0x3f800000U},
    {"cos of a nan is that nan", cos_index, 0xffc01234U, 0xffc01234U},
    {"sin of minus zero is minus zero", sin_index, 0x80000000U, 0x80000000U},
    {"sin of the smallest subnormal is itself", sin_index, 0x00000001U, 0x00000001U},
    {"sin of minus infinity is nan", sin_index, 0xff800000U, 0x7fc00000U},
    {"exp of zero is one", exp_index, 0x00000000U, 0x3f800000U},
    {"exp of minus zero is one", exp_index, 0x80000000U, 0x3f800000U},
    {"exp of minus infinity is zero", exp_index, 0xff800000U, 0x00000000U},
    {"exp of infinity is infinity", exp_index, 0x7f800000U, 0x7f800000U},
    {"exp of 100 overflows", exp_index, 0x42c80000U, 0x7f800000U},
    {"exp of minus 200 underflows to zero", exp_index, 0xc3480000U, 0x00000000U},
    {"log of one is plus zero", log_index, 0x3f800000U, 0x00000000U},
    {"log of zero is minus infinity", log_index, 0x00000000U, 0xff800000U},
    {"log of minus zero is minus infinity", log_index, 0x80000000U, 0xff800000U},
    {"log of minus one is nan", log_index, 0xbf800000U, 0x7fc00000U},
    {"log of infinity is infinity", log_index, 0x7f800000U, 0x7f800000U},
    {"sqrt of minus zero is minus zero", sqrt_index, 0x80000000U, 0x80000000U},
    {"sqrt of minus one is nan with clear sign", sqrt_index, 0xbf800000U, 0x7fc00000U},
    {"sqrt of a signalling nan is that nan", sqrt_index, 0x7f800001U, 0x7f800001U},
    {"sqrt of four is two", sqrt_index, 0x40800000U, 0x40000000U},
};

class special_values : public testing::TestWithParam<special_case> {};

TEST_P(special_values, as_c_says)
{
    const special_case& row = GetParam();
    const function_under_test& tested = functions_under_test[row.function];
    EXPECT_EQ(float_bits(tested.ours(float_from_bits(row.argument))), row.expected)
        << tested.name << " of bits 0x" << std::hex << row.argument;
}

INSTANTIATE_TEST_SUITE_P(c, special_values, testing::ValuesIn(special_cases), case_table::row_name);

// Windows of consecutive bit patterns, both signs, where a function switches between ways of
// computing or comes close to a rounding boundary.
struct window {
    std::uint32_t centre;
    std::uint32_t half_width;
};

const window dense_windows[] = {
    {0x39800000U, 1U << 11U},  // 2^-12, where the sine stops answering x
    {0x33000000U, 1U << 11U},  // 2^-25, where the exponential stops answering 1
    {0x42b17218U, 1U << 11U},  // 88.72, the exponential's overflow
    {0x42cff1b5U, 1U << 11U},  // 103.97, negated: its underflow into subnormals and to zero
    {0x3f800000U, 1U << 11U},  // 1, where the logarithm is small
    {0x3fb504f3U, 1U << 10U},  // sqrt 2, where the logarithm's significand moves to the other base
    {0x3fc90fdbU, 1U << 11U},  // pi/2, where the cosine is small
    {0x40490fdbU, 1U << 11U},  // pi, where the sine is small
    {0x6f79be45U, 1U << 10U},  // 7.7e28, the float whose cosine is smallest
    {0x00000000U, 1U << 11U},  // zero and the smallest subnormals
};

TEST(correctly_rounded, sampled_floats_agree_with_mpfr)
{
    for (const function_under_test& tested : functions_under_test) {
        std::uint64_t disagreements = 0;
        const auto check = [&](std::uint32_t bits) {
            if (!agrees_with_reference(tested, bits, mpfr_reference) && disagreements++ < 5) {
                ADD_FAILURE() << tested.name << " of bits 0x" << std::hex << bits;
            }
        };
        constexpr std::uint64_t stride = 65521;  // prime, so every exponent and low bit is met
        for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32U); bits += stride) {
            check(static_cast<std::uint32_t>(bits));
        }
        for (const window& dense : dense_windows) {
            for (std::uint32_t offset = 0; offset < 2 * dense.half_width; ++offset) {
                const std::uint32_t bits = dense.centre - dense.half_width + offset;
                check(bits);
                check(bits ^ 0x80000000U);
            }
        }
        EXPECT_EQ(disagreements, 0U) << tested.name;
    }
}

}  // namespace
