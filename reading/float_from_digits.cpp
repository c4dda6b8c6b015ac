#include "float_from_digits.h"

namespace {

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
    const int value = digit - '0';
    exponent = exponent > (exponent_bound - value) / 10 ? exponent_bound : exponent * 10 + value;
}

float float_from_digits(bool negative, const scanned_digits& digits)
{
    // The kept digits, and a 1 standing for the cut non-zero ones one place further on.
    std::string kept = digits.significant;
    std::int64_t digit_exponent = digits.digit_exponent;
    if (digits.non_zero_cut) {
        kept.push_back('1');
        --digit_exponent;
    }
    if (!digits.hexadecimal) {
        return float_from_decimal(negative, kept, digit_exponent + digits.explicit_exponent);
    }
    // The binary exponent is 4 digit_exponent + explicit_exponent, which could overflow; formed
    // as 4 (digit_exponent + explicit_exponent / 4) + explicit_exponent % 4, with the sum in
    // parentheses cut to a million places, far beyond any float, it cannot.
    constexpr std::int64_t place_limit = 1'000'000;
    std::int64_t places = digit_exponent + digits.explicit_exponent / 4;
    places = places > place_limit ? place_limit : (places < -place_limit ? -place_limit : places);
    return float_from_hexadecimal(negative, kept, places * 4 + digits.explicit_exponent % 4);
}
