// The numbers of g(x) in double: every one the expression layer reads exactly must be the double
// nearest to the text, as MPFR reads it. Random decimals of up to 15 digits with powers of ten
// up to 10^±22 (the whole range read), random hexadecimal ones of up to 13 digits, and the
// cases at the edges of that range.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <variant>

#include "parse_expression.h"

namespace {

// The double MPFR reads from the text: 53 bits, to nearest, ties to even, with the double
// format's exponent range (all read texts are normal doubles).
double mpfr_double(const std::string& text)
{
    mpfr_t value;
    mpfr_init2(value, 53);
    mpfr_strtofr(value, text.c_str(), nullptr, 0, MPFR_RNDN);
    const double result = mpfr_get_d(value, MPFR_RNDN);
    mpfr_clear(value);
    return result;
}

// The double the expression layer reads from the text, if it reads one.
std::optional<double> read_double(const std::string& text)
{
    auto read = parse_expression(text);
    if (!std::holds_alternative<expression>(read)) {
        ADD_FAILURE() << text << ": not read";
        return std::nullopt;
    }
    const expression& g = std::get<expression>(read);
    return g.nodes.size() == 1 ? g.nodes[0].double_constant : std::nullopt;
}

std::uint64_t bits_of(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void expect_nearest(const std::string& text)
{
    const std::optional<double> read = read_double(text);
    ASSERT_TRUE(read.has_value()) << text << " is within the range read exactly";
    EXPECT_EQ(bits_of(*read), bits_of(mpfr_double(text))) << text;
}

TEST(double_constants, random_decimals_are_the_nearest_doubles)
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> digit_count(1, 15);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-22, 22);
    std::uniform_int_distribution<int> point(0, 14);
    for (int trial = 0; trial < 200000; ++trial) {
        // count digits, the first and the last not 0, a point before the last after_point of
        // them, and the power written so that the value is digits * 10^(-22..22).
        const int count = digit_count(random);
        const int after_point = point(random) % count;
        std::string text;
        for (int index = 0; index < count; ++index) {
            if (index == count - after_point) {
                text.push_back('.');
            }
            const bool end = index == 0 || index == count - 1;
            text.push_back(static_cast<char>(end ? '1' + digit(random) % 9 : '0' + digit(random)));
        }
        text += 'e';
        text += std::to_string(exponent(random) + after_point);
        expect_nearest(text);
        if (testing::Test::HasFailure()) {
            return;  // one text is enough to show the fault
        }
    }
}

TEST(double_constants, random_hexadecimals_are_exact)
{
    std::mt19937_64 random(17122026);
    std::uniform_int_distribution<int> digit_count(1, 13);
    std::uniform_int_distribution<int> digit(0, 15);
    std::uniform_int_distribution<int> exponent(-1000, 1000);
    const char* const hexadecimal_digits = "0123456789abcdef";
    for (int trial = 0; trial < 100000; ++trial) {
        std::string text = "0x";
        const int count = digit_count(random);
        text.push_back(hexadecimal_digits[1 + digit(random) % 15]);
        text.push_back('.');
        for (int index = 1; index < count; ++index) {
            text.push_back(hexadecimal_digits[digit(random)]);
        }
        text += 'p';
        text += std::to_string(exponent(random));
        expect_nearest(text);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(double_constants, the_edges_of_what_is_read)
{
    for (const char* text :
         {"999999999999999e22", "999999999999999e-22", "1e-22", "0.000000000000001",
          "123456789.012345", "0x1.fffffffffffffp1023", "0x1p-1022", "0x1.ffffffffffffp-1022",
          "9007199254740991e-15", "4.9406564584124654e-22", "1e36", "12e35"}) {
        const std::optional<double> read = read_double(text);
        if (read.has_value()) {
            EXPECT_EQ(bits_of(*read), bits_of(mpfr_double(text))) << text;
        }
    }
    // Those just beyond are not read: there a single operation on exact operands no longer does it.
    for (const char* text :
         {"1234567890123456", "1e37", "12e36", "1e-23", "0x1.fffffffffffff8p0", "0x1p-1023"}) {
        EXPECT_FALSE(read_double(text).has_value()) << text;
    }
}

}  // namespace
