// The exact integer arithmetic on its own: the 128-bit words, the rounding to a number of
// significant bits and the rounding and packing to single precision, ties to even at each.

#include "exact_rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <random>

#include "case_table.h"

// Found by GoogleTest through the argument's namespace, the global one.
void PrintTo(const uint128& value, std::ostream* out)
{
    *out << std::hex << "0x" << value.high << "_" << std::setw(16) << std::setfill('0') << value.low
         << std::dec;
}

namespace {

using case_table::PrintTo;

// Significands in the tables below are normalised, with this bit set, and stand for significand *
// 2^exponent, so top_bit with exponent -63 is exactly 1.
constexpr std::uint64_t top_bit = std::uint64_t{1} << 63U;

// A float's bit pattern from its fields.
std::uint32_t bits_from_fields(bool negative, std::uint32_t biased_exponent, std::uint32_t fraction)
{
    // The fields are combined without masking, so the biased exponent must be at most 255 and the
    // fraction below 2^23, or they would spill into the field above. Fields false, 127 and 0 give
    // 0x3f800000, which is 1.0.
    return (negative ? 0x80000000U : 0U) | biased_exponent << 23U | fraction;
}

constexpr std::uint64_t all_ones = ~std::uint64_t{0};

// The exponent must lie in 0..127 for the single bit to stay inside the 128-bit word.
uint128 power_of_two(int exponent)
{
    return shift_left(make_uint128(1), exponent);
}

TEST(uint128, carries_and_borrows_cross_the_word_boundary)
{
    // Braced words are written high first: {0, all_ones} is 2^64 - 1, and adding 1 empties the low
    // word and carries into the high one.
    EXPECT_EQ(add({0, all_ones}, make_uint128(1)), (uint128{1, 0}));
    EXPECT_EQ(add({all_ones, all_ones}, make_uint128(1)), (uint128{0, 0}));  // modulo 2^128
    EXPECT_EQ(subtract({1, 0}, make_uint128(1)), (uint128{0, all_ones}));
    EXPECT_EQ(subtract(make_uint128(0), make_uint128(1)), (uint128{all_ones, all_ones}));
    // The high words decide here although the low words compare the other way. Equal values, two
    // lines below, must give false because the order is strict.
    EXPECT_TRUE(less_than({0, all_ones}, {1, 0}));
    EXPECT_FALSE(less_than({1, 0}, {0, all_ones}));
    EXPECT_FALSE(less_than({1, 5}, {1, 5}));
}

TEST(uint128, shifts_by_every_distance_move_one_bit)
{
    // Distances 0 and 64 are the delicate ones: a shift built from two words that moved bits
    // across by 64 - distance would, at 0, shift a 64-bit word by its full width, which C++ leaves
    // undefined.
    for (int distance = 0; distance < 128; ++distance) {
        const uint128 bit = power_of_two(distance);
        EXPECT_EQ(bit_width(bit), distance + 1);
        // The remainder keeps this shift below 64. At distance 70 the bit must be in the high
        // word, as 2^6.
        EXPECT_EQ(distance < 64 ? bit.low : bit.high, std::uint64_t{1} << (distance % 64));
        EXPECT_EQ(shift_right(bit, distance), make_uint128(1)) << distance;
        EXPECT_EQ(shift_right(power_of_two(127), distance), power_of_two(127 - distance));
    }
    EXPECT_EQ(bit_width(make_uint128(0)), 0);
    // The top digit f of the low word must arrive at the bottom of the high word, while the
    // leading 0 of the high word drops out.
    EXPECT_EQ(shift_left({0x0123456789abcdefU, 0xfedcba9876543210U}, 4),
              (uint128{0x123456789abcdeffU, 0xedcba98765432100U}));
}

TEST(uint128, shift_right_jam_keeps_a_sticky_bit_for_what_is_shifted_out)
{
    EXPECT_EQ(shift_right_jam(make_uint128(0b1000), 3), make_uint128(0b1));
    EXPECT_EQ(shift_right_jam(make_uint128(0b1001), 3), make_uint128(0b1));  // into a set bit
    // Shifting 10001 right by 3 leaves 10, and the lost 1 is then recorded in the lowest bit,
    // giving 11. Later rounding can thus tell an exact tie from a value just above it.
    EXPECT_EQ(shift_right_jam(make_uint128(0b10001), 3), make_uint128(0b11));
    EXPECT_EQ(shift_right_jam(make_uint128(0b101), 0), make_uint128(0b101));
    EXPECT_EQ(shift_right_jam(power_of_two(100), 127), make_uint128(1));
    EXPECT_EQ(shift_right_jam({1, 0}, 64), make_uint128(1));
    EXPECT_EQ(shift_right_jam({1, 1}, 64), make_uint128(1));  // a low word bit is sticky
    EXPECT_EQ(shift_right_jam({2, 1}, 64), make_uint128(3));
    // The distance may exceed the width of the word: all of the value is then shifted out, so any
    // nonzero input becomes 1 and only zero stays 0.
    EXPECT_EQ(shift_right_jam(make_uint128(1), 200), make_uint128(1));
    EXPECT_EQ(shift_right_jam(make_uint128(0), 200), make_uint128(0));
}

struct product_64_case {
    std::uint64_t left;
    std::uint64_t right;
    uint128 product;
};

// Each row's product, from both ways of computing it: the halves in standard C++, which 32-bit
// platforms and WebAssembly use, and multiply_64 as this platform builds it.
TEST(uint128, products_of_64_bit_words_are_exact)
{
    constexpr product_64_case cases[] = {
        {all_ones, all_ones, {all_ones - 1, 1}},  // (2^64 - 1)^2
        {0x100000000U, 0x100000000U, {1, 0}},     // a carry out of the low word alone
        {0xffffffffU, 0xffffffffU, {0, 0xfffffffe00000001U}},
        {0x123456789U, 11U, make_uint128(0x123456789U * 11U)},
        // The middle sum near its largest, carrying 2: 0xfffffffe from the low product's top
        // half and 0xffffffff from each cross product's low half.
        {0x1ffffffffU, 0x1ffffffffU, {3, 0xfffffffc00000001U}},
        {0, all_ones, {0, 0}},
    };
    for (const product_64_case& given : cases) {
        EXPECT_EQ(multiply_64_by_halves(given.left, given.right), given.product)
            << std::hex << given.left << " * " << given.right;
        EXPECT_EQ(multiply_64(given.left, given.right), given.product)
            << std::hex << given.left << " * " << given.right;
    }
}

// Where the compiler's 128-bit integer computes multiply_64, the halves must give the same
// product: on words with random bits, and with runs of ones and zeros, where carries chain.
TEST(uint128, products_by_halves_agree_with_the_wide_integer)
{
    // Without the wide integer both sides of the comparison below would be the same computation,
    // and agreement would prove nothing.
    if (!multiply_64_by_wide_integer) {
        GTEST_SKIP() << "multiply_64 is the halves here: the table above checks them";
    }
    // The fixed seed makes each run test the same pairs, so a failure can be repeated.
    std::mt19937_64 random(64);
    for (int pair = 0; pair < 1'000'000; ++pair) {
        std::uint64_t left = random();
        std::uint64_t right = random();
        // Combining three random words leaves about 7 bits in 8 set with OR, or 1 in 8 with AND.
        // Remainders 0 and 3 keep both words evenly random.
        if (pair % 4 == 1) {
            left |= random() | random();  // mostly ones
        } else if (pair % 4 == 2) {
            right &= random() & random();  // mostly zeros
        }
        ASSERT_EQ(multiply_64_by_halves(left, right), multiply_64(left, right))
            << std::hex << left << " * " << right;
    }
}

TEST(uint128, products_of_128_bit_words_are_exact)
{
    // (2^128 - 1)^2 = 2^256 - 2^129 + 1.
    const uint256 square = multiply_128({all_ones, all_ones}, {all_ones, all_ones});
    // Dividing 2^256 - 2^129 + 1 by 2^128 gives 2^128 - 2 with remainder 1, hence the lowest bit
    // missing from the high half.
    EXPECT_EQ(square.high, (uint128{all_ones, all_ones - 1}));
    EXPECT_EQ(square.low, make_uint128(1));
    // (2^64 + 1)(2^64 - 1) = 2^128 - 1: every cross term meets a carry.
    const uint256 difference_of_squares = multiply_128({1, 1}, {0, all_ones});
    EXPECT_EQ(difference_of_squares.high, make_uint128(0));
    EXPECT_EQ(difference_of_squares.low, (uint128{all_ones, all_ones}));
}

// The input is magnitude * 2^exponent and the result significand * 2^result_exponent. The
// significand stays aligned to bit 63 at either precision, so 1 * 2^0 comes back as 2^63 * 2^-63.
struct round_64_case {
    const char* why;
    uint128 magnitude;
    int precision;
    int exponent;
    std::uint64_t significand;
    int result_exponent;
};

class round_to_bits : public testing::TestWithParam<round_64_case> {};

TEST_P(round_to_bits, rounds_to_nearest_even)
{
    const round_64_case& given = GetParam();
    // The function takes the exponent before the precision, the reverse of their order in the row.
    // Both are int, so a swap would compile silently.
    const significand_64 result =
        round_to_significant_bits(given.magnitude, given.exponent, given.precision);
    EXPECT_EQ(result.significand, given.significand);
    EXPECT_EQ(result.exponent, given.result_exponent);
}

constexpr int extended = extended_precision;
constexpr std::uint64_t double_ulp = std::uint64_t{1} << 11U;  // 53 bits from bit 63 down

// In the row that carries out of 64 bits, {1, all_ones} is 2^65 - 1. Dropping one bit leaves a tie
// above an odd significand, which rounds up to 2^64. That is renormalised to 2^63, so the exponent
// rises twice, from -2 to 0.
INSTANTIATE_TEST_SUITE_P(
    cases, round_to_bits,
    testing::Values(
        round_64_case{"one bit is normalised", make_uint128(1), extended, 0, top_bit, -63},
        round_64_case{"64 bits exact", make_uint128(all_ones), extended, 5, all_ones, 5},
        round_64_case{"65 bits, halfway, even stays", {1, 1}, extended, 0, top_bit, 1},
        round_64_case{"65 bits, halfway, odd goes up", {1, 3}, extended, 0, top_bit | 2U, 1},
        round_64_case{"just above halfway goes up", {4, 5}, extended, 0, top_bit | 1U, 3},
        round_64_case{"just below halfway goes down", {4, 3}, extended, 0, top_bit, 3},
        round_64_case{"carry out of 64 bits", {1, all_ones}, extended, -2, top_bit, 0},
        round_64_case{"halfway and a far sticky bit goes up",
                      {top_bit, top_bit | 1U},
                      extended,
                      0,
                      top_bit | 1U,
                      64},
        round_64_case{"53 bits, halfway, even stays", make_uint128(top_bit | double_ulp / 2),
                      double_precision, 0, top_bit, 0},
        round_64_case{"53 bits, halfway, odd goes up",
                      make_uint128(top_bit | double_ulp | double_ulp / 2), double_precision, 0,
                      top_bit | 2 * double_ulp, 0},
        round_64_case{"53 bits, just above halfway", make_uint128(top_bit | double_ulp / 2 | 1U),
                      double_precision, 0, top_bit | double_ulp, 0},
        round_64_case{"53 bits, carry into the next power", make_uint128(all_ones),
                      double_precision, 0, top_bit, 1},
        round_64_case{"53 bits of 128, sticky in the low word",
                      {top_bit | double_ulp / 2, 1},
                      double_precision,
                      0,
                      top_bit | double_ulp,
                      64}),
    case_table::row_name);

// With bit 63 set, the biased exponent of a normal result is exponent + 63 + 127, before any carry
// from rounding: -63 gives 127.
struct pack_case {
    const char* why;
    bool negative;
    std::uint64_t significand;
    int exponent;
    std::uint32_t bits;
};

class round_and_pack : public testing::TestWithParam<pack_case> {};

TEST_P(round_and_pack, gives_the_float)
{
    const pack_case& given = GetParam();
    // The result is compared as a bit pattern, so the sign and the exact encoding of zeros and
    // infinities count too.
    EXPECT_EQ(round_and_pack_to_float(given.negative, {given.significand, given.exponent}),
              given.bits)
        << given.why;
}

// A float keeps bits 63 down to 40, so bit 39 alone is a tie. Three halves are a tie above an odd
// significand and round to fraction 2.
constexpr std::uint64_t half_ulp = std::uint64_t{1} << 39U;  // below 24 significant bits

// Subnormal fractions count units of 2^-149, so 2^-130 gives 2^19, or 0x080000. These values must
// be rounded once, at their final position: top_bit | 1 at -150 - 63 is just above half a unit and
// gives 1, but rounding it to 24 bits first would leave an exact tie, which goes to 0.
INSTANTIATE_TEST_SUITE_P(
    cases, round_and_pack,
    testing::Values(
        pack_case{"one", false, top_bit, -63, bits_from_fields(false, 127, 0)},
        pack_case{"minus two", true, top_bit, -62, bits_from_fields(true, 128, 0)},
        pack_case{"halfway to even down", false, top_bit | half_ulp, -63,
                  bits_from_fields(false, 127, 0)},
        pack_case{"halfway to even up", false, top_bit | 3 * half_ulp, -63,
                  bits_from_fields(false, 127, 2)},
        pack_case{"just above halfway", false, top_bit | half_ulp | 1U, -63,
                  bits_from_fields(false, 127, 1)},
        pack_case{"carry into the exponent", false, ~std::uint64_t{0}, -63,
                  bits_from_fields(false, 128, 0)},
        pack_case{"largest finite", false, ~std::uint64_t{0} << 40U, 127 - 63,
                  bits_from_fields(false, 254, 0x7fffff)},
        pack_case{"rounds up to infinity", false, (~std::uint64_t{0} << 40U) | half_ulp, 127 - 63,
                  bits_from_fields(false, 255, 0)},
        pack_case{"far too large", true, top_bit, 200, bits_from_fields(true, 255, 0)},
        // 1.125 * 2^128: one exponent beyond the largest, no carry from rounding; packed as it
        // is, its fraction bits would make a NaN.
        pack_case{"just beyond the largest exponent", false, top_bit | (top_bit >> 3U), 128 - 63,
                  bits_from_fields(false, 255, 0)},
        pack_case{"smallest normal", false, top_bit, -126 - 63, bits_from_fields(false, 1, 0)},
        pack_case{"subnormal", false, top_bit, -130 - 63, bits_from_fields(false, 0, 0x080000)},
        pack_case{"smallest subnormal", false, top_bit, -149 - 63, bits_from_fields(false, 0, 1)},
        pack_case{"half the smallest subnormal ties to zero", false, top_bit, -150 - 63,
                  bits_from_fields(false, 0, 0)},
        pack_case{"above half the smallest subnormal", false, top_bit | 1U, -150 - 63,
                  bits_from_fields(false, 0, 1)},
        pack_case{"subnormal rounds up to smallest normal", false, ~std::uint64_t{0}, -127 - 63,
                  bits_from_fields(false, 1, 0)}),
    case_table::row_name);

}  // namespace
