#include "exact_float_text.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "float_bits.h"

namespace {

// Infinities and NaNs, spelled by us and not by a library; an empty text for finite values.
std::string special_value_text(const float_fields& fields)
{
    if (fields.biased_exponent != float_special_exponent) {
        return {};
    }
    const std::string name = fields.fraction == 0 ? "inf" : "nan";
    return fields.negative ? "-" + name : name;
}

// Decimal digits, least significant first, of an integer below 10^digits.size().
using decimal_digits = std::vector<std::uint8_t>;

decimal_digits digits_of(std::uint32_t value)
{
    decimal_digits digits;
    do {
        digits.push_back(static_cast<std::uint8_t>(value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

// digits *= factor (2 or 5), with a new leading digit when the carry leaves.
void multiply_in_place(decimal_digits& digits, unsigned factor)
{
    unsigned carry = 0;
    for (std::uint8_t& digit : digits) {
        const unsigned product = factor * digit + carry;
        digit = static_cast<std::uint8_t>(product % 10);
        carry = product / 10;
    }
    if (carry != 0) {
        digits.push_back(static_cast<std::uint8_t>(carry));
    }
}

}  // namespace

// Invariant: value = digits * 10^-decimals, exactly. It starts as significand * 10^0 and each of
// the |exponent| steps doubles (exponent > 0) or multiplies by 5 and adds a decimal place
// (exponent < 0: x / 2 = 5x / 10). At most 39 integer digits or 149 decimal places.
std::string exact_decimal(float value)
{
    const float_fields fields = decode_float(float_bits(value));
    std::string text = special_value_text(fields);
    if (!text.empty()) {
        return text;
    }
    decimal_digits digits = digits_of(fields.significand);
    std::size_t decimals = 0;
    for (int step = 0; step < fields.exponent; ++step) {
        multiply_in_place(digits, 2);
    }
    for (int step = fields.exponent; step < 0; ++step) {
        multiply_in_place(digits, 5);
        ++decimals;
    }
    while (digits.size() <= decimals) {  // zeros up to the one before the point
        digits.push_back(0);
    }
    // Trailing zeros of the fraction carry nothing; a zero fraction leaves no point.
    std::size_t lowest = 0;
    while (lowest < decimals && digits[lowest] == 0) {
        ++lowest;
    }
    if (fields.negative) {
        text += '-';
    }
    for (std::size_t place = digits.size(); place-- > lowest;) {
        text += static_cast<char>('0' + digits[place]);
        if (place == decimals && place != lowest) {
            text += '.';
        }
    }
    return text;
}

// A nonzero significand is normalised to 1.f * 2^e: its leading bit moved to bit 23, the 23 bits
// below it as hexadecimal digits, four bits a digit (the last digit gets a zero bit appended),
// trailing zero digits left out.
std::string exact_hexadecimal(float value)
{
    const float_fields fields = decode_float(float_bits(value));
    std::string text = special_value_text(fields);
    if (!text.empty()) {
        return text;
    }
    if (fields.negative) {
        text += '-';
    }
    if (fields.significand == 0) {
        return text + "0x0p+0";
    }
    const int leading_bit = static_cast<int>(std::bit_width(fields.significand)) - 1;
    const std::uint32_t normalised = fields.significand << static_cast<unsigned>(23 - leading_bit);
    const int exponent = fields.exponent + leading_bit;
    std::uint32_t fraction = (normalised & 0x7fffffU) << 1U;  // 24 bits: six digits
    text += "0x1";
    if (fraction != 0) {
        text += '.';
        constexpr char hexadecimal_digits[] = "0123456789abcdef";
        for (; fraction != 0; fraction = (fraction << 4U) & 0xffffffU) {
            text += hexadecimal_digits[fraction >> 20U];
        }
    }
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}
