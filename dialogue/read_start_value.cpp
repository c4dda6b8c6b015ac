#include <limits>
#include <string_view>

#include "float_from_digits.h"
#include "lookahead_reader.h"
#include "read_numbers.h"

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

// "inf" or "infinity", the "i" looked at.
start_value_reading read_infinity(lookahead_reader& reader, bool negative)
{
    take(reader);
    if (!take_rest_of_word(reader, "inf")) {
        return failed_word(reader);
    }
    if (lower_case(reader.character) == 'i') {
        take(reader);
        if (!take_rest_of_word(reader, "inity")) {
            return failed_word(reader);
        }
    }
    give_back(reader);
    const float infinity = std::numeric_limits<float>::infinity();
    return outcome(reader, read_status::converted, negative ? -infinity : infinity);
}

// "nan", the "n" looked at: a quiet NaN with the sign written.
start_value_reading read_not_a_number(lookahead_reader& reader, bool negative)
{
    take(reader);
    if (!take_rest_of_word(reader, "nan")) {
        return failed_word(reader);
    }
    give_back(reader);
    const float not_a_number = std::numeric_limits<float>::quiet_NaN();
    return outcome(reader, read_status::converted, negative ? -not_a_number : not_a_number);
}

// The digit's value in base 16, or 16 for any other character.
int hexadecimal_value(int character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    const int lower = lower_case(character);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : 16;
}

// A decimal or hexadecimal numeral, the first character after the sign looked at.
start_value_reading read_numeral(lookahead_reader& reader, bool negative, std::size_t sign_length)
{
    scanned_digits digits{false, {}, false, 0, 0};
    bool got_digit = false;  // a digit of the significand: only then may an exponent follow
    bool significand_digits = false;
    if (reader.character == '0') {
        take(reader);
        if (lower_case(reader.character) == 'x') {
            digits.hexadecimal = true;  // the 0 of "0x" is no digit of the significand
            take(reader);
        } else {
            got_digit = significand_digits = true;
        }
    }
    const int base_limit = digits.hexadecimal ? 16 : 10;
    const char exponent_letter = digits.hexadecimal ? 'p' : 'e';

    bool got_point = false;
    bool got_exponent = false;
    bool exponent_negative = false;
    bool exponent_digits = false;
    std::int64_t exponent = 0;
    for (int previous = EOF;; previous = reader.character, take(reader)) {
        const int character = reader.character;
        const int value = hexadecimal_value(character);
        const bool previous_was_exponent_letter = lower_case(previous) == exponent_letter;
        if (got_exponent && character >= '0' && character <= '9') {
            exponent_digits = true;
            add_exponent_digit(exponent, static_cast<char>(character));
        } else if (!got_exponent && value < base_limit) {
            got_digit = significand_digits = true;
            add_significand_digit(digits, static_cast<char>(character), got_point);
        } else if (got_exponent && previous_was_exponent_letter &&
                   (character == '+' || character == '-')) {
            exponent_negative = character == '-';
        } else if (got_digit && !got_exponent && lower_case(character) == exponent_letter) {
            got_exponent = got_point = true;
        } else if (!got_point && character == '.') {
            got_point = true;
        } else {
            break;
        }
    }
    if (reader.error_number != 0) {
        return outcome(reader, read_status::read_failed, 0.0F);
    }
    give_back(reader);

    // The library refuses a sign alone and "0x" alone; strtof then refuses what has no digit
    // but the 0 of "0x" (".", "-.e" stopped at the point).
    const std::size_t taken = reader.consumed.size() - sign_length;
    if (taken == 0 || (digits.hexadecimal && taken == 2) ||
        (!significand_digits && !digits.hexadecimal)) {
        return outcome(reader, read_status::no_number, 0.0F);
    }
    if (exponent_digits) {  // without a digit strtof ignores the exponent's letter and sign
        digits.explicit_exponent = exponent_negative ? -exponent : exponent;
    }
    return outcome(reader, read_status::converted, float_from_digits(negative, digits));
}

}  // namespace

start_value_reading read_start_value(std::FILE* input)
{
    lookahead_reader reader = start_reading(input);
    skip_white_space(reader);
    if (reader.character == EOF) {
        return outcome(reader, read_status::input_ended, 0.0F);
    }

    bool negative = false;
    std::size_t sign_length = 0;
    if (reader.character == '+' || reader.character == '-') {
        negative = reader.character == '-';
        sign_length = 1;
        take(reader);
        if (reader.character == EOF) {
            return outcome(reader, read_status::no_number, 0.0F);
        }
    }
    switch (lower_case(reader.character)) {
        case 'i':
            return read_infinity(reader, negative);
        case 'n':
            return read_not_a_number(reader, negative);
        default:
            return read_numeral(reader, negative, sign_length);
    }
}
