// The exact decimal and hexadecimal texts the page shows beside each printed line: a table of
// values whose digits are known by hand, then floats of every exponent against the C library's
// printf, whose "%.*f" and "%a" are exact in glibc and musl.
#include "exact_float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "case_table.h"
#include "float_bits.h"

namespace {

using case_table::PrintTo;

struct exact_text_row {
    const char* why;
    std::uint32_t bits;
    const char* decimal;
    const char* hexadecimal;
};

class exact_text : public testing::TestWithParam<exact_text_row> {};

TEST_P(exact_text, gives_every_digit)
{
    const exact_text_row& row = GetParam();
    EXPECT_EQ(exact_decimal(float_from_bits(row.bits)), row.decimal);
    EXPECT_EQ(exact_hexadecimal(float_from_bits(row.bits)), row.hexadecimal);
}

INSTANTIATE_TEST_SUITE_P(
    exact_float_text, exact_text,
    testing::Values(
        exact_text_row{"the float nearest 0.2", 0x3e4ccccdU, "0.20000000298023223876953125",
                       "0x1.99999ap-3"},
        exact_text_row{"the two-cycle's upper float", 0x3f3d34b0U, "0.73908519744873046875",
                       "0x1.7a696p-1"},
        exact_text_row{"the two-cycle's lower float", 0x3f3d34aeU, "0.73908507823944091796875",
                       "0x1.7a695cp-1"},
        exact_text_row{"one, no point", 0x3f800000U, "1", "0x1p+0"},
        exact_text_row{"minus three", 0xc0400000U, "-3", "-0x1.8p+1"},
        exact_text_row{"zero", 0x00000000U, "0", "0x0p+0"},
        exact_text_row{"negative zero keeps its sign", 0x80000000U, "-0", "-0x0p+0"},
        exact_text_row{"the largest float: 39 integer digits", 0x7f7fffffU,
                       "340282346638528859811704183484516925440", "0x1.fffffep+127"},
        exact_text_row{
            "the smallest subnormal: 149 decimals, normal as a double", 0x00000001U,
            "0."
            "00000000000000000000000000000000000000000000140129846432481707092372958328"
            "991613128026194187651577175706828388979108268586060148663818836212158203125",
            "0x1p-149"},
        exact_text_row{
            "the largest subnormal", 0x007fffffU,
            "0."
            "00000000000000000000000000000000000001175494210692441075487029444849287348"
            "827052428745893333857174530571588870475618904265502351336181163787841796875",
            "0x1.fffffcp-127"},
        exact_text_row{"infinity", 0x7f800000U, "inf", "inf"},
        exact_text_row{"negative infinity", 0xff800000U, "-inf", "-inf"},
        exact_text_row{"a NaN", 0x7fc00000U, "nan", "nan"},
        exact_text_row{"a negative NaN", 0xffc00001U, "-nan", "-nan"}),
    case_table::row_name);

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
constexpr bool exact_printf = true;
#else
constexpr bool exact_printf = false;
#endif

// printf's exact decimal expansion with its trailing zeros (and a point with nothing after it)
// taken away; 149 decimals hold every float's.
std::string printf_exact_decimal(float value)
{
    char text[256];
    std::snprintf(text, sizeof text, "%.149f", static_cast<double>(value));
    std::string digits = text;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') {
        digits.pop_back();
    }
    return digits;
}

std::string printf_hexadecimal(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Every exponent, both signs, and a spread of significands in each: the bit patterns that are
// multiples of 40961 (a prime, so the low bits vary), about 200 in each exponent.
TEST(exact_float_text, agrees_with_printf_on_floats_of_every_exponent)
{
    if (!exact_printf) {
        GTEST_SKIP() << "this C library's printf is not known to print exact digits";
    }
    constexpr std::uint32_t stride = 40961;
    std::uint64_t compared = 0;
    for (std::uint64_t bits = 0; bits <= 0xffffffffU; bits += stride) {
        const float value = float_from_bits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) {
            continue;
        }
        ASSERT_EQ(exact_decimal(value), printf_exact_decimal(value)) << "bits " << bits;
        ASSERT_EQ(exact_hexadecimal(value), printf_hexadecimal(value)) << "bits " << bits;
        ++compared;
    }
    EXPECT_GT(compared, 100'000U);
}

}  // namespace
