/*
 * Unsigned integers of a fixed number of 32-bit words, least significant word first, with the
 * arithmetic that the decimal and hexadecimal conversions to float need. Digits enter one at a
 * time through multiply_add, powers of ten and shifts scale the number, and divide forms a
 * quotient that leading_64_bits condenses to one 64-bit word for the final rounding. What a
 * division or a condensation discards survives as a single inexact or sticky flag. Overflow is not
 * reported: bits above the top word are dropped, so callers must bound their numbers first.
 */
#include "wide_unsigned.h"

#include <bit>

namespace {

constexpr std::uint64_t word_mask = 0xffffffffU;

// The highest differing word decides. Equal values count as not less, so that divide takes an
// exact multiple away completely and leaves a zero remainder.
bool not_less(const wide_unsigned& left, const wide_unsigned& right)
{
    for (int index = wide_word_count - 1; index >= 0; --index) {
        const auto word = static_cast<std::size_t>(index);
        if (left.words[word] != right.words[word]) {
            return left.words[word] > right.words[word];
        }
    }
    return true;
}

// left - right, left not less than right.
void subtract_from(wide_unsigned& left, const wide_unsigned& right)
{
    std::uint64_t borrow = 0;
    for (std::size_t word = 0; word < left.words.size(); ++word) {
        const std::uint64_t difference =
            std::uint64_t{left.words[word]} - right.words[word] - borrow;
        left.words[word] = static_cast<std::uint32_t>(difference & word_mask);
        borrow = difference >> 63U;  // a wrapped difference has its top bit set
    }
}

void shift_right_one(wide_unsigned& value)
{
    // Going upwards reads each higher word before it is overwritten.
    for (std::size_t word = 0; word + 1 < value.words.size(); ++word) {
        value.words[word] = (value.words[word] >> 1U) | (value.words[word + 1] << 31U);
    }
    value.words.back() >>= 1U;
}

bool bit_is_set(const wide_unsigned& value, int bit)
{
    return ((value.words[static_cast<std::size_t>(bit / 32)] >> static_cast<unsigned>(bit % 32)) &
            1U) != 0;
}

void set_bit(wide_unsigned& value, int bit)
{
    value.words[static_cast<std::size_t>(bit / 32)] |= 1U << static_cast<unsigned>(bit % 32);
}

}  // namespace

void multiply_add(wide_unsigned& value, std::uint32_t factor, std::uint32_t addend)
{
    // Each word's product plus the carry stays below 2^64: (2^32-1)^2 + 2^32-1 < 2^64.
    std::uint64_t carry = addend;
    for (std::uint32_t& word : value.words) {
        const std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product & word_mask);
        carry = product >> 32U;
    }
}

void multiply_by_power_of_ten(wide_unsigned& value, int exponent)
{
    // The largest power of ten that fits in a 32-bit factor: exponent 20 takes two steps by 10^9
    // and two by 10.
    constexpr std::uint32_t ten_to_the_nine = 1'000'000'000U;
    for (; exponent >= 9; exponent -= 9) {
        multiply_add(value, ten_to_the_nine, 0);
    }
    for (; exponent > 0; --exponent) {
        multiply_add(value, 10, 0);
    }
}

int bit_width(const wide_unsigned& value)
{
    for (int index = wide_word_count - 1; index >= 0; --index) {
        const std::uint32_t word = value.words[static_cast<std::size_t>(index)];
        if (word != 0) {
            return 32 * index + static_cast<int>(std::bit_width(word));
        }
    }
    return 0;
}

wide_unsigned shift_left(const wide_unsigned& value, int distance)
{
    const int word_shift = distance / 32;
    const auto bit_shift = static_cast<unsigned>(distance % 32);
    wide_unsigned shifted{};
    for (int index = wide_word_count - 1; index >= word_shift; --index) {
        const auto source = static_cast<std::size_t>(index - word_shift);
        std::uint32_t word = value.words[source] << bit_shift;
        // A 32-bit word must not be shifted by 32, and the lowest source word has no neighbour
        // below it.
        if (bit_shift != 0 && source > 0) {
            word |= value.words[source - 1] >> (32U - bit_shift);
        }
        shifted.words[static_cast<std::size_t>(index)] = word;
    }
    return shifted;
}

wide_quotient divide(const wide_unsigned& dividend, const wide_unsigned& denominator)
{
    wide_unsigned numerator = dividend;
    // Long division in base 2. Invariant: before the step for bit i, the numerator holds the
    // remainder of what the quotient's bits above i account for, and it is below
    // denominator * 2^(i+1); so each step takes denominator * 2^i away at most once.
    wide_quotient result{};
    // The quotient is below 2^(top_bit + 1), which starts the invariant; the denominator must not
    // be zero. For 7 / 2 the widths 3 and 2 give top_bit 1: 7 - 4 sets bit 1, 3 - 2 sets bit 0,
    // and the remainder 1 makes the quotient 3 inexact.
    const int top_bit = bit_width(numerator) - bit_width(denominator);
    if (top_bit < 0) {
        result.inexact = bit_width(numerator) != 0;
        return result;
    }
    wide_unsigned subtrahend = shift_left(denominator, top_bit);
    for (int bit = top_bit; bit >= 0; --bit) {
        if (not_less(numerator, subtrahend)) {
            subtract_from(numerator, subtrahend);
            set_bit(result.quotient, bit);
        }
        // Exact until bit 0 is done; only that last shift can lose a one, and the subtrahend is
        // not read again.
        shift_right_one(subtrahend);
    }
    result.inexact = bit_width(numerator) != 0;
    return result;
}

leading_bits leading_64_bits(const wide_unsigned& value, bool sticky)
{
    const int width = bit_width(value);
    std::uint64_t significand = 0;
    // Positions below bit 0 supply zeros, so a short non-zero value still ends with bit 63 set: 5
    // becomes 5 * 2^61 with shift -61.
    for (int bit = width - 1; bit >= width - 64; --bit) {
        significand = (significand << 1U) | (bit >= 0 && bit_is_set(value, bit) ? 1U : 0U);
    }
    // Any one below the 64 kept bits must reach the lowest bit, or a value just above halfway
    // would round as a tie.
    for (int bit = width - 65; bit >= 0 && !sticky; --bit) {
        sticky = bit_is_set(value, bit);
    }
    return {significand | (sticky ? 1U : 0U), width - 64};
}
