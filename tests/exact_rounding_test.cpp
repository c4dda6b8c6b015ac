// The integer rounding steps on their own: the sticky shift, the rounding to 64 significant bits
// and the rounding and packing to single precision, ties to even at each.

#include "exact_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63U;

// A float's bit pattern from its fields.
std::uint32_t float_bits(bool negative, std::uint32_t biased_exponent, std::uint32_t fraction)
{
    return (negative ? 0x80000000U : 0U) | biased_exponent << 23U | fraction;
}

TEST(shift_right_jam, keeps_a_sticky_bit_for_what_is_shifted_out)
{
    EXPECT_EQ(shift_right_jam(0b1000, 3), 0b1U);
    EXPECT_EQ(shift_right_jam(0b1001, 3), 0b1U);    // sticky ORs into a set bit
    EXPECT_EQ(shift_right_jam(0b10001, 3), 0b11U);  // sticky set
    EXPECT_EQ(shift_right_jam(0b101, 0), 0b101U);
    EXPECT_EQ(shift_right_jam(uint128{1} << 100U, 127), 1U);
    EXPECT_EQ(shift_right_jam(1, 200), 1U);
    EXPECT_EQ(shift_right_jam(0, 200), 0U);
}

struct round_64_case {
    const char* why;
    uint128 magnitude;
    int exponent;
    std::uint64_t significand;
    int result_exponent;
};

void PrintTo(const round_64_case& given, std::ostream* out)
{
    *out << given.why;
}

class round_to_64_bits : public testing::TestWithParam<round_64_case> {};

TEST_P(round_to_64_bits, rounds_to_nearest_even)
{
    const round_64_case& given = GetParam();
    const significand_64 result = round_to_64_significant_bits(given.magnitude, given.exponent);
    EXPECT_EQ(result.significand, given.significand);
    EXPECT_EQ(result.exponent, given.result_exponent);
}

const uint128 two_to_64 = uint128{1} << 64U;

INSTANTIATE_TEST_SUITE_P(
    cases, round_to_64_bits,
    testing::Values(
        round_64_case{"one bit is normalised", 1, 0, top_bit, -63},
        round_64_case{"64 bits exact", ~std::uint64_t{0}, 5, ~std::uint64_t{0}, 5},
        round_64_case{"65 bits, halfway, even stays", two_to_64 + 1, 0, top_bit, 1},
        round_64_case{"65 bits, halfway, odd goes up", two_to_64 + 3, 0, top_bit | 2U, 1},
        round_64_case{"just above halfway goes up", (two_to_64 + 1) * 4 + 1, 0, top_bit | 1U, 3},
        round_64_case{"just below halfway goes down", (two_to_64 + 1) * 4 - 1, 0, top_bit, 3},
        round_64_case{"carry out of 64 bits", (two_to_64 - 1) * 2 + 1, -2, top_bit, 0}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

struct pack_case {
    const char* why;
    bool negative;
    std::uint64_t significand;
    int exponent;
    std::uint32_t bits;
};

void PrintTo(const pack_case& given, std::ostream* out)
{
    *out << given.why;
}

class round_and_pack : public testing::TestWithParam<pack_case> {};

TEST_P(round_and_pack, gives_the_float)
{
    const pack_case& given = GetParam();
    EXPECT_EQ(round_and_pack_to_float(given.negative, {given.significand, given.exponent}),
              given.bits)
        << given.why;
}

constexpr std::uint64_t half_ulp = std::uint64_t{1} << 39U;  // below 24 significant bits

INSTANTIATE_TEST_SUITE_P(
    cases, round_and_pack,
    testing::Values(
        pack_case{"one", false, top_bit, -63, float_bits(false, 127, 0)},
        pack_case{"minus two", true, top_bit, -62, float_bits(true, 128, 0)},
        pack_case{"halfway to even down", false, top_bit | half_ulp, -63,
                  float_bits(false, 127, 0)},
        pack_case{"halfway to even up", false, top_bit | 3 * half_ulp, -63,
                  float_bits(false, 127, 2)},
        pack_case{"just above halfway", false, top_bit | half_ulp | 1U, -63,
                  float_bits(false, 127, 1)},
        pack_case{"carry into the exponent", false, ~std::uint64_t{0}, -63,
                  float_bits(false, 128, 0)},
        pack_case{"largest finite", false, ~std::uint64_t{0} << 40U, 127 - 63,
                  float_bits(false, 254, 0x7fffff)},
        pack_case{"rounds up to infinity", false, (~std::uint64_t{0} << 40U) | half_ulp, 127 - 63,
                  float_bits(false, 255, 0)},
        pack_case{"far too large", true, top_bit, 200, float_bits(true, 255, 0)},
        pack_case{"smallest normal", false, top_bit, -126 - 63, float_bits(false, 1, 0)},
        pack_case{"subnormal", false, top_bit, -130 - 63, float_bits(false, 0, 0x080000)},
        pack_case{"smallest subnormal", false, top_bit, -149 - 63, float_bits(false, 0, 1)},
        pack_case{"half the smallest subnormal ties to zero", false, top_bit, -150 - 63,
                  float_bits(false, 0, 0)},
        pack_case{"above half the smallest subnormal", false, top_bit | 1U, -150 - 63,
                  float_bits(false, 0, 1)},
        pack_case{"subnormal rounds up to smallest normal", false, ~std::uint64_t{0}, -127 - 63,
                  float_bits(false, 1, 0)}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

}  // namespace
