// Our printing over every float, against two exact references: every non-negative float against
// the C++ library's std::to_chars (fixed, six decimals) for the float widened to double, and one
// pattern in 17 also against the GNU C library's snprintf("%.6f"), whose digits the programs
// promise; every negative float, the text of its magnitude after a '-'. With snprintf on every
// float the check took nearly three times as long; the stride of 17 meets every low-bit pattern
// of the significand, the exact ties (odd multiples of 2^-7) among them.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "every_float.h"
#include "float_bits.h"
#include "six_decimals.h"

namespace {

constexpr std::uint32_t sign_bit = 0x80000000U;
constexpr std::uint32_t printf_stride = 17;

struct text {
    char characters[64];
    std::size_t length;
};

bool same(const text& left, const text& right)
{
    return left.length == right.length &&
           std::memcmp(left.characters, right.characters, left.length) == 0;
}

text our_digits(float value)
{
    text digits{};
    digits.length = write_six_decimals(value, digits.characters);
    return digits;
}

text to_chars_digits(float value)
{
    text digits{};
    const std::to_chars_result result =
        std::to_chars(digits.characters, digits.characters + sizeof digits.characters,
                      static_cast<double>(value), std::chars_format::fixed, 6);
    digits.length =
        result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - digits.characters) : 0;
    return digits;
}

text printf_digits(float value)
{
    text digits{};
    const int length = std::snprintf(digits.characters, sizeof digits.characters, "%.6f",
                                     static_cast<double>(value));
    digits.length = length > 0 ? static_cast<std::size_t>(length) : 0;
    return digits;
}

bool printing_agrees(std::uint32_t bits)
{
    const float value = float_from_bits(bits);
    if (!std::isfinite(value)) {
        return true;  // spelled by the result line before any digits
    }
    const text digits = our_digits(value);
    if (digits.length == 0 || !same(digits, to_chars_digits(value)) ||
        (bits % printf_stride == 0 && !same(digits, printf_digits(value)))) {
        return false;
    }
    const text negative = our_digits(float_from_bits(bits | sign_bit));
    return negative.length == digits.length + 1 && negative.characters[0] == '-' &&
           std::memcmp(negative.characters + 1, digits.characters, digits.length) == 0;
}

TEST(conversion_exhaustive, six_decimals_of_every_float_as_to_chars_and_printf_write_them)
{
    const every_float_result result = check_float_patterns(0, sign_bit, printing_agrees);
    EXPECT_EQ(result.disagreements, 0U) << std::hex << "first at bits " << result.first;
}

}  // namespace
