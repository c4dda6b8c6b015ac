// Unsigned integers of a fixed width in 32-bit words, least significant word first: the numbers
// of a decimal conversion (up to 121 significant digits, divided by a power of ten of up to 167
// digits). Every operation is exact; each states the precondition under which its result fits.
// They are changed in place through references, which also saves a 96-byte copy per digit. With
// multiply_add and multiply_by_power_of_ten taking and returning them by value, clang 14 at -O2
// miscompiled float_from_decimal.cpp: converting "15" * 10^-1 and then "2" * 10^-1 gave 1.5 and
// then 15.2, as if the second wide_from_digits had started from the first one's digits instead of
// zero. Right at -O1, with -fno-inline, with g++, and whatever wide_unsigned.cpp was built with;
// -mllvm -opt-bisect-limit names the pass that breaks it: InstCombine on float_from_decimal, after
// wide_from_digits was inlined into it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int wide_word_count = 24;
inline constexpr int wide_bits = 32 * wide_word_count;

struct wide_unsigned {
    std::array<std::uint32_t, wide_word_count> words;
};

constexpr wide_unsigned make_wide_unsigned(std::uint32_t value)
{
    wide_unsigned wide{};
    wide.words[0] = value;
    return wide;
}

// value = value * factor + addend; the result must fit in wide_bits.
void multiply_add(wide_unsigned& value, std::uint32_t factor, std::uint32_t addend);

// value = value * 10^exponent; the result must fit in wide_bits.
void multiply_by_power_of_ten(wide_unsigned& value, int exponent);

// The number of significant bits: 0 for zero.
int bit_width(const wide_unsigned& value);

// value << distance, distance 0..wide_bits-1; the result must fit in wide_bits.
wide_unsigned shift_left(const wide_unsigned& value, int distance);

struct wide_quotient {
    wide_unsigned quotient;
    bool inexact;  // the remainder is not zero
};

// floor(numerator / denominator), denominator not zero, and whether the division left a
// remainder: all a correctly rounded result needs of the bits below the quotient's last.
wide_quotient divide(const wide_unsigned& dividend, const wide_unsigned& denominator);

// The 64 leading bits of value (not zero), bit 63 set, every lower bit and `sticky` ORed into
// the lowest: value * 2^exponent, or slightly more when a bit was jammed, is then
// significand * 2^(exponent + bit_width(value) - 64) as round_and_pack_to_float expects it.
struct leading_bits {
    std::uint64_t significand;
    int shift;  // bit_width(value) - 64
};
leading_bits leading_64_bits(const wide_unsigned& value, bool sticky);
