#include "float_from_digits.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

// Far beyond any exponent that still matters (a float spans about 10^-45..10^38), and far from
// where a 64-bit sum of two such values could overflow.
constexpr std::int64_t exponent_bound = 1'000'000'000;

std::int64_t saturated(std::int64_t exponent)
{
    return exponent > exponent_bound ? exponent_bound
                                     : (exponent < -exponent_bound ? -exponent_bound : exponent);
}

}  // namespace

void add_significand_digit(scanned_digits& digits, char digit, bool after_point)
{
    if (digits.significant.empty() && digit == '0') {
        // A leading zero: only its place counts.
        digits.digit_exponent -= after_point ? 1 : 0;
    } else if (digits.significant.size() < significant_digit_limit) {
        digits.significant.push_back(digit);
        digits.digit_exponent -= after_point ? 1 : 0;
    } else {
        digits.non_zero_cut = digits.non_zero_cut || digit != '0';
        digits.digit_exponent += after_point ? 0 : 1;
    }
    digits.digit_exponent = saturated(digits.digit_exponent);
}

void add_exponent_digit(std::int64_t& exponent, char digit)
{
    exponent = saturated(exponent * 10 + (digit - '0'));
}

float float_from_digits(bool negative, const scanned_digits& digits)
{
    const float sign = negative ? -1.0F : 1.0F;
    if (digits.significant.empty()) {
        return sign * 0.0F;
    }
    // The kept digits, a 1 standing for the cut non-zero ones, and one exponent: "123e-5" or,
    // hexadecimal, "1ap-8" (from_chars reads hexadecimal without the 0x).
    std::string text = digits.significant;
    std::int64_t digit_exponent = digits.digit_exponent;
    if (digits.non_zero_cut) {
        text.push_back('1');
        --digit_exponent;
    }
    const std::int64_t exponent =
        saturated(digits.explicit_exponent + digit_exponent * (digits.hexadecimal ? 4 : 1));
    // The leading digit stands at 10^(exponent + count - 1), or 2^(exponent + 4 count - 4).
    const auto digit_places = static_cast<std::int64_t>(text.size()) * (digits.hexadecimal ? 4 : 1);
    text += digits.hexadecimal ? 'p' : 'e';
    text += std::to_string(exponent);

    float magnitude = 0.0F;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude,
                        digits.hexadecimal ? std::chars_format::hex : std::chars_format::general);
    static_cast<void>(end);
    if (error == std::errc::result_out_of_range) {
        // Rounds to an infinity or to zero: at or above 1 it can only be the infinity.
        const bool large = exponent + digit_places > 0;
        magnitude = large ? std::numeric_limits<float>::infinity() : 0.0F;
    }
    return sign * magnitude;
}
