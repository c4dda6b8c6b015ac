// The reading's conversion to single precision at its hardest: numbers exactly halfway between two
// adjacent floats, and one unit above or below them in a last digit far beyond the 120 digits the
// reading keeps; and exponents whose huge parts cancel. The exact decimal expansions come from a
// slow reference here (doubling and halving a string of decimal digits), not from the code under
// test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "case_table.h"
#include "float_bits.h"
#include "float_from_digits.h"
#include "read_count.h"
#include "read_start_value.h"
#include "stream_of.h"

namespace {

using case_table::PrintTo;

// value = digits * 10^exponent, exactly.
struct decimal_text {
    std::string digits;
    std::int64_t exponent;
};

std::string doubled(const std::string& digits)
{
    std::string result(digits.size(), '0');
    int carry = 0;
    for (std::size_t index = digits.size(); index-- > 0;) {
        const int value = (digits[index] - '0') * 2 + carry;
        result[index] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    if (carry != 0) {
        result.insert(result.begin(), '1');
    }
    return result;
}

// digits / 2 for an even number.
std::string halved(const std::string& digits)
{
    std::string result;
    int remainder = 0;
    for (const char digit : digits) {
        const int value = remainder * 10 + (digit - '0');
        result.push_back(static_cast<char>('0' + value / 2));
        remainder = value % 2;
    }
    const std::size_t first = result.find_first_not_of('0');
    return first == std::string::npos ? "0" : result.substr(first);
}

// significand * 2^exponent in decimal: halving x is halving 10 x and moving the point once.
decimal_text decimal_of_binary(std::uint64_t significand, int exponent)
{
    decimal_text text{std::to_string(significand), 0};
    for (; exponent > 0; --exponent) {
        text.digits = doubled(text.digits);
    }
    for (; exponent < 0; ++exponent) {
        text.digits = halved(text.digits + "0");
        --text.exponent;
    }
    return text;
}

// The same number with `length` digits, zeros appended; then one unit more or less in the last.
decimal_text widened(decimal_text text, std::size_t length)
{
    text.exponent -= static_cast<std::int64_t>(length - text.digits.size());
    text.digits.resize(length, '0');
    return text;
}

std::string moved_in_last_digit(std::string digits, int direction, char lowest, char highest)
{
    std::size_t index = digits.size();
    while (index-- > 0) {
        const bool wraps = direction > 0 ? digits[index] == highest : digits[index] == lowest;
        if (!wraps) {
            digits[index] = static_cast<char>(digits[index] + direction);
            break;
        }
        digits[index] = direction > 0 ? lowest : highest;
    }
    return digits;
}

float read_text(const std::string& text)
{
    std::FILE* stream = stream_of(text);
    const start_value_reading reading = read_start_value(platform_system_calls(), stream);
    std::fclose(stream);
    EXPECT_EQ(reading.status, read_status::converted) << text;
    return reading.value;
}

// Below: the float `lower` (a bit pattern, not negative) and the float one pattern above it,
// the infinity above the largest float. The value halfway is (2 m + 1) 2^(e - 1) for
// lower = m 2^e, whether or not the upper float starts a new binade.
struct adjacent_pair {
    const char* why;
    std::uint32_t lower;
};

struct halfway {
    std::uint64_t significand;
    int exponent;
};

halfway halfway_above(std::uint32_t lower)
{
    const auto biased_exponent = static_cast<int>(lower >> 23U);
    const std::uint32_t fraction = lower & 0x7fffffU;
    const std::uint64_t significand = biased_exponent == 0 ? fraction : fraction | 0x800000U;
    const int exponent = biased_exponent == 0 ? -149 : biased_exponent - 150;
    return {2 * significand + 1, exponent - 1};
}

// A numeral written as its digits with the exponent after them: `digits` exactly, or one unit
// more or less in its last digit. Built by appending: GCC 12 flags "0x" + text with a false
// -Wrestrict.
struct numeral {
    const char* radix_prefix;  // "" or "0x"
    std::string digits;
    char highest_digit;    // '9' or 'f'
    std::string exponent;  // "e-5", "p3"
};

std::string written(const numeral& number, const char* sign, int direction)
{
    std::string text = sign;
    text.append(number.radix_prefix);
    text.append(direction == 0
                    ? number.digits
                    : moved_in_last_digit(number.digits, direction, '0', number.highest_digit));
    text.append(number.exponent);
    return text;
}

// Exactly halfway the even pattern wins; a little above, the upper float; a little below, the
// lower; with either sign.
void expect_rounding_around_halfway(std::uint32_t lower, const numeral& halfway_number)
{
    const std::uint32_t upper = lower + 1;
    const std::uint32_t even = (lower & 1U) == 0 ? lower : upper;
    for (const std::uint32_t sign : {0U, 0x80000000U}) {
        for (const auto& [direction, expected] :
             {std::pair{0, even}, std::pair{1, upper}, std::pair{-1, lower}}) {
            const std::string text = written(halfway_number, sign != 0 ? "-" : "", direction);
            EXPECT_EQ(float_bits(read_text(text)), sign | expected) << text;
        }
    }
}

std::string exponent_text(char letter, std::int64_t exponent)
{
    std::string text(1, letter);
    text.append(std::to_string(exponent));
    return text;
}

class halfway_floats : public testing::TestWithParam<adjacent_pair> {};

constexpr std::size_t digit_count = 125;  // beyond the 120 the reading keeps

TEST_P(halfway_floats, decimal_to_even)
{
    const halfway middle = halfway_above(GetParam().lower);
    const decimal_text wide =
        widened(decimal_of_binary(middle.significand, middle.exponent), digit_count);
    expect_rounding_around_halfway(GetParam().lower,
                                   {"", wide.digits, '9', exponent_text('e', wide.exponent)});
}

std::string hexadecimal_digits(std::uint64_t value)
{
    std::string digits;
    for (; value != 0; value >>= 4U) {
        digits.insert(digits.begin(), "0123456789abcdef"[value & 15U]);
    }
    return digits;
}

TEST_P(halfway_floats, hexadecimal_to_even)
{
    const halfway middle = halfway_above(GetParam().lower);
    std::string digits = hexadecimal_digits(middle.significand);
    const int exponent = middle.exponent - 4 * static_cast<int>(digit_count - digits.size());
    digits.resize(digit_count, '0');
    expect_rounding_around_halfway(GetParam().lower,
                                   {"0x", digits, 'f', exponent_text('p', exponent)});
}

INSTANTIATE_TEST_SUITE_P(
    conversion, halfway_floats,
    testing::Values(adjacent_pair{"one_and_its_successor", 0x3f800000U},
                    adjacent_pair{"the_floats_around_a_tenth", 0x3dccccccU},
                    adjacent_pair{"below_one_against_one", 0x3f7fffffU},
                    adjacent_pair{"large_integers_2_to_the_24", 0x4b7fffffU},
                    adjacent_pair{"two_to_the_100", 0x71800000U},
                    adjacent_pair{"tiny_normal", 0x01234567U},
                    adjacent_pair{"subnormals", 0x00000001U},
                    adjacent_pair{"subnormal_with_many_bits", 0x00555555U},
                    adjacent_pair{"largest_subnormal_against_smallest_normal", 0x007fffffU},
                    adjacent_pair{"zero_against_the_smallest_subnormal", 0x00000000U},
                    adjacent_pair{"largest_float_against_infinity", 0x7f7fffffU}),
    case_table::row_name);

// Exponent bookkeeping: the place of the digits and the typed exponent may each be huge and
// cancel. Built as the reading builds them, without reading a gigabyte of zeros.
struct exponent_case {
    const char* why;
    scanned_digits digits;
    std::uint32_t bits;
};

class exponents_cancel : public testing::TestWithParam<exponent_case> {};

TEST_P(exponents_cancel, exactly)
{
    const exponent_case& given = GetParam();
    EXPECT_EQ(float_bits(float_from_digits(false, given.digits)), given.bits);
}

constexpr std::int64_t billion = 1'000'000'000;
constexpr std::int64_t three_quintillion = 3'000'000'000'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    conversion, exponents_cancel,
    testing::Values(
        // "1" and 1.1 * 10^9 zeros, then e-1100000000: exactly 1.
        exponent_case{"a_billion_zeros_and_the_exponent_that_cancels_them",
                      {false, "1", false, 1100 * billion / 1000, -1100 * billion / 1000},
                      0x3f800000U},
        exponent_case{"places_and_exponent_near_the_bound",
                      {false, "15", false, three_quintillion, -three_quintillion - 1},
                      0x3fc00000U},
        exponent_case{"a_saturated_exponent_stays_beyond_every_float",
                      {false, "1", false, 1000, exponent_bound},
                      0x7f800000U},
        exponent_case{"a_saturated_negative_exponent_is_zero",
                      {false, "1", false, 1000, -exponent_bound},
                      0x00000000U},
        // 0x1 and 1.1 * 10^9 hexadecimal zeros, then p-4400000001: exactly one half.
        exponent_case{"hexadecimal_places_cancel_four_bits_each",
                      {true, "1", false, 1100 * billion / 1000, -4400 * billion / 1000 - 1},
                      0x3f000000U},
        exponent_case{"hexadecimal_places_near_the_bound",
                      {true, "3", false, billion* billion / 2, -2 * billion* billion - 2},
                      0x3f400000U}),
    case_table::row_name);

TEST(exponent_digits, saturate_without_overflow)
{
    std::int64_t exponent = 0;
    for (int digit = 0; digit < 40; ++digit) {
        add_exponent_digit(exponent, '9');
    }
    EXPECT_EQ(exponent, exponent_bound);
    exponent = 0;
    for (const char digit : std::string("1234567")) {
        add_exponent_digit(exponent, digit);
    }
    EXPECT_EQ(exponent, 1234567);
}

}  // namespace
