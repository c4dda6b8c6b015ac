#include "read_start_value.h"

#include <limits>
#include <string_view>

#include "digit_value.h"
#include "float_from_digits.h"
#include "lookahead_reader.h"

// The GNU C library's %f, character for character (its vfscanf): the characters it takes, then
// strtof's reading of them. Where its rules differ from what one might expect, it is the
// library's behaviour that is followed here, on every platform:
// - a sign, a point or "0x" alone is no number, but the characters are consumed;
// - within "inf", "infinity" and "nan" the first character that does not fit is consumed too
//   ("inx" consumes all three); "nan" ends the number, so "nan(...)" leaves the parenthesis;
// - an exponent letter and its sign are taken before any exponent digit is known, and ignored
//   without one: "1e+x" consumes "1e+" and is 1;
// - "0x" followed by a point is the number 0 ("0x." consumes three characters).

namespace {

start_value_reading outcome(const lookahead_reader& reader, read_status status, float value,
                            bool consumed_white_space = false)
{
    if (reader.error_number != 0) {
        status = read_status::read_failed;
    }
    return {status, value, reader.consumed, consumed_white_space, reader.error_number};
}

// Takes the letters of `word` after its first, which was taken already. On a character that does
// not fit the library has consumed it: it is taken as well, and false returned.
bool take_rest_of_word(lookahead_reader& reader, std::string_view word)
{
    for (const char letter : word.substr(1)) {
        if (reader.character == EOF) {
            return false;
        }
        const bool fits = lower_case(reader.character) == letter;
        take(reader);
        if (!fits) {
            return false;
        }
    }
    return true;
}

// A word that broke off: the misfit is consumed, the character after it is not.
start_value_reading failed_word(const lookahead_reader& reader)
{
    give_back(reader);
    const bool ended_by_white_space =
        !reader.consumed.empty() && is_white_space(reader.consumed.back());
    return outcome(reader, read_status::no_number, 0.0F, ended_by_white_space);
}

// A named value, its first letter looked at: `word`, and where `longer` is not empty, optionally
// the rest of the longer name ("inf", then "inity" of "infinity"). A NaN is a quiet one with the
// sign written.
start_value_reading read_named_value(lookahead_reader& reader, std::string_view word,
                                     std::string_view longer, float value)
{
    take(reader);
    if (!take_rest_of_word(reader, word)) {
        return failed_word(reader);
    }
    if (!longer.empty() && lower_case(reader.character) == longer.front()) {
        take(reader);
        if (!take_rest_of_word(reader, longer)) {
            return failed_word(reader);
        }
    }
    give_back(reader);
    return outcome(reader, read_status::converted, value);
}

// The digits of the significand with at most one point, the first of them looked at;
// `has_digit` when a leading 0 was taken already. Returns whether the significand has a digit:
// only then may an exponent follow.
bool read_significand(lookahead_reader& reader, scanned_digits& digits, bool has_digit)
{
    const int base = digits.hexadecimal ? 16 : 10;
    for (bool after_point = false;; take(reader)) {
        if (digit_value(reader.character) < base) {
            has_digit = true;
            add_significand_digit(digits, static_cast<char>(reader.character), after_point);
        } else if (!after_point && reader.character == '.') {
            after_point = true;
        } else {
            return has_digit;
        }
    }
}

// The explicit exponent after its letter, which was taken: an optional sign, then decimal digits.
// Without a digit strtof ignores the letter and the sign, which stay consumed: the exponent is 0.
std::int64_t read_exponent(lookahead_reader& reader)
{
    bool negative = false;
    if (reader.character == '+' || reader.character == '-') {
        negative = reader.character == '-';
        take(reader);
    }
    std::int64_t exponent = 0;
    while (reader.character >= '0' && reader.character <= '9') {
        add_exponent_digit(exponent, static_cast<char>(reader.character));
        take(reader);
    }
    return negative ? -exponent : exponent;
}

// A decimal or hexadecimal numeral, the first character after the sign looked at.
start_value_reading read_numeral(lookahead_reader& reader, bool negative, std::size_t sign_length)
{
    scanned_digits digits{false, {}, false, 0, 0};
    bool has_digit = false;
    if (reader.character == '0') {
        take(reader);
        if (lower_case(reader.character) == 'x') {
            digits.hexadecimal = true;  // the 0 of "0x" is no digit of the significand
            take(reader);
        } else {
            has_digit = true;
        }
    }
    has_digit = read_significand(reader, digits, has_digit);
    const char exponent_letter = digits.hexadecimal ? 'p' : 'e';
    if (has_digit && lower_case(reader.character) == exponent_letter) {
        take(reader);
        digits.explicit_exponent = read_exponent(reader);
    }
    if (reader.error_number != 0) {
        return outcome(reader, read_status::read_failed, 0.0F);
    }
    give_back(reader);

    // The library refuses a sign alone and "0x" alone; strtof then refuses what has no digit
    // but the 0 of "0x" (".", "-.e" stopped at the point).
    const std::size_t taken = reader.consumed.size() - sign_length;
    if (taken == 0 || (digits.hexadecimal && taken == 2) || (!has_digit && !digits.hexadecimal)) {
        return outcome(reader, read_status::no_number, 0.0F);
    }
    return outcome(reader, read_status::converted, float_from_digits(negative, digits));
}

}  // namespace

start_value_reading read_start_value(const system_calls& calls, std::FILE* input)
{
    lookahead_reader reader = start_reading(calls, input);
    skip_white_space(reader);
    if (reader.character == EOF) {
        return outcome(reader, read_status::input_ended, 0.0F);
    }

    bool negative = false;
    std::size_t sign_length = 0;
    if (reader.character == '+' || reader.character == '-') {
        negative = reader.character == '-';
        sign_length = 1;
        take(reader);  // a sign alone, at the end of input too, is no numeral: read_numeral says so
    }
    const float infinity = std::numeric_limits<float>::infinity();
    const float not_a_number = std::numeric_limits<float>::quiet_NaN();
    switch (lower_case(reader.character)) {
        case 'i':
            return read_named_value(reader, "inf", "inity", negative ? -infinity : infinity);
        case 'n':
            return read_named_value(reader, "nan", "", negative ? -not_a_number : not_a_number);
        default:
            return read_numeral(reader, negative, sign_length);
    }
}
