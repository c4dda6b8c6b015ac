#include "six_decimals.h"

#include <cstdint>

#include "float_bits.h"
#include "uint128.h"

namespace {

constexpr std::uint64_t one_million = 1'000'000;

// A finite float is significand * 2^exponent with significand < 2^24 and -149 <= exponent <= 104.
struct float_parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

float_parts parts_of(float value)
{
    const float_fields fields = decode_float(float_bits(value));
    return {fields.negative, fields.significand, fields.exponent};
}

// The value in millionths, rounded to nearest with ties to even, for exponents below zero:
// significand * 10^6 < 2^44, so the product is exact in 64 bits, and at a shift of 45 or more it
// lies below half a millionth.
std::uint64_t rounded_millionths(std::uint64_t significand, int exponent)
{
    const int shift = -exponent;
    if (shift >= 45) {
        return 0;
    }
    const std::uint64_t scaled = significand * one_million;
    const auto bits = static_cast<unsigned>(shift);
    const std::uint64_t quotient = scaled >> bits;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << bits) - 1U);
    const std::uint64_t half = std::uint64_t{1} << (bits - 1U);
    const bool round_up = remainder > half || (remainder == half && (quotient & 1U) != 0);
    return quotient + (round_up ? 1U : 0U);
}

// Writes the decimal digits of value, most significant first; returns their count.
std::size_t write_integer(uint128 value, char* text)
{
    char reversed[40];  // 2^128 has 39 digits
    std::size_t count = 0;
    for (; value.high != 0; ++count) {
        const small_division division = divide_by_small(value, 10);
        reversed[count] = static_cast<char>('0' + division.remainder);
        value = division.quotient;
    }
    std::uint64_t low = value.low;  // the rest in one word, as most values have it
    do {
        reversed[count++] = static_cast<char>('0' + low % 10);
        low /= 10;
    } while (low != 0);
    for (std::size_t index = 0; index < count; ++index) {
        text[index] = reversed[count - 1 - index];
    }
    return count;
}

}  // namespace

std::size_t write_six_decimals(float value, char* text)
{
    const float_parts parts = parts_of(value);
    // An integer at exponents from 0 on, below 2^128; else below 2^24 with a fraction.
    uint128 integer_part{};
    std::uint64_t millionths = 0;
    if (parts.exponent >= 0) {
        integer_part = shift_left(make_uint128(parts.significand), parts.exponent);
    } else {
        const std::uint64_t rounded = rounded_millionths(parts.significand, parts.exponent);
        integer_part = make_uint128(rounded / one_million);
        millionths = rounded % one_million;
    }
    std::size_t length = 0;
    if (parts.negative) {
        text[length++] = '-';
    }
    length += write_integer(integer_part, text + length);
    text[length++] = '.';
    for (std::uint64_t place = one_million / 10; place > 0; place /= 10) {
        text[length++] = static_cast<char>('0' + (millionths / place) % 10);
    }
    return length;
}
