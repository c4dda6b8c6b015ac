// Our printing against the GNU C library's printf, which is exact: every non-negative float, its
// six decimals as snprintf("%.6f") writes them for the float widened to double; every negative
// float, the text of its magnitude after a '-'.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "every_float.h"
#include "float_bits.h"
#include "six_decimals.h"

namespace {

constexpr std::uint32_t sign_bit = 0x80000000U;

std::string our_digits(float value)
{
    char text[max_six_decimals_length];
    return {text, write_six_decimals(value, text)};
}

bool printing_agrees(std::uint32_t bits)
{
    const float value = float_from_bits(bits);
    if (!std::isfinite(value)) {
        return true;  // spelled by the result line before any digits
    }
    char expected[64];
    const int length = std::snprintf(expected, sizeof expected, "%.6f", static_cast<double>(value));
    const std::string digits = our_digits(value);
    return digits == std::string(expected, static_cast<std::size_t>(length)) &&
           our_digits(float_from_bits(bits | sign_bit)) == "-" + digits;
}

TEST(conversion_exhaustive, six_decimals_of_every_float_as_printf_writes_them)
{
    const every_float_result result = check_float_patterns(0, sign_bit, printing_agrees);
    EXPECT_EQ(result.disagreements, 0U) << std::hex << "first at bits " << result.first;
}

}  // namespace
