#include "double_from_short_digits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "digit_value.h"

namespace {

// Every power of ten up to 10^22 is a double exactly (10^22 = 2^22 * 5^22, and 5^22 < 2^53);
// the compiler reads each literal to its nearest double, which is the power itself.
constexpr std::array<double, 23> exact_powers_of_ten{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::size_t most_decimal_digits = 15;      // 10^15 - 1 < 2^53
constexpr std::size_t most_hexadecimal_digits = 13;  // 16^13 - 1 < 2^53
constexpr std::int64_t exponent_limit = 1'000'000;   // beyond any double either way

std::uint64_t integer_of(const std::string& digits, std::uint64_t base)
{
    std::uint64_t value = 0;
    for (const char digit : digits) {
        value = value * base + static_cast<std::uint64_t>(digit_value(digit));
    }
    return value;
}

}  // namespace

std::optional<double> double_from_short_digits(const scanned_digits& digits)
{
    if (digits.non_zero_cut || digits.digit_exponent > exponent_limit ||
        digits.digit_exponent < -exponent_limit || digits.explicit_exponent > exponent_limit ||
        digits.explicit_exponent < -exponent_limit) {
        return std::nullopt;
    }
    std::string significant = digits.significant;
    std::int64_t places = digits.digit_exponent;  // in the number's base
    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++places;
    }
    if (significant.empty()) {
        return 0.0;
    }
    if (!digits.hexadecimal) {
        std::int64_t exponent = places + digits.explicit_exponent;
        if (significant.size() > most_decimal_digits || exponent < -22 ||
            exponent > 22 + static_cast<std::int64_t>(most_decimal_digits - significant.size())) {
            return std::nullopt;
        }
        std::uint64_t integer = integer_of(significant, 10);
        // Above 10^22 the digits take the zeros first, as long as they stay below 10^15: 12e30
        // is 12000000000 * 10^22.
        for (; exponent > 22; --exponent) {
            integer *= 10;
        }
        const auto value = static_cast<double>(integer);
        const double power =
            exact_powers_of_ten.at(static_cast<std::size_t>(exponent < 0 ? -exponent : exponent));
        return exponent < 0 ? value / power : value * power;
    }
    if (significant.size() > most_hexadecimal_digits) {
        return std::nullopt;
    }
    const std::uint64_t value = integer_of(significant, 16);
    const std::int64_t binary_exponent = 4 * places + digits.explicit_exponent;
    int top_bit = 0;  // value * 2^binary_exponent lies in [2^top_bit, 2^(top_bit + 1))
    for (std::uint64_t rest = value >> 1U; rest != 0; rest >>= 1U) {
        ++top_bit;
    }
    const std::int64_t top = binary_exponent + top_bit;
    if (top < -1022 || top > 1023) {
        return std::nullopt;  // a subnormal would be rounded, an infinity is no reading
    }
    return std::ldexp(static_cast<double>(value), static_cast<int>(binary_exponent));
}
