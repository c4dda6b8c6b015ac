#include <cstdint>

#include "read_numbers.h"

// A one-character lookahead reader: get a character, test it, and push back at most the one
// character that ends the number (C11 7.21.6.2p9: the first character after the input item
// remains unread). It follows the C library's %i character for character, including how it
// takes "0x" without hexadecimal digits: as the number 0 with both characters consumed.

namespace {

constexpr std::uint64_t largest_negative_magnitude = 2147483648U;  // of -2147483648
constexpr std::size_t recorded_text_limit = 40;

// White space of the "C" locale, which the program never changes.
bool is_white_space(int character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

// The digit's value in bases up to 16, or 16 for any other character.
int digit_value(int character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return 16;
}

void record(count_reading& reading, int character)
{
    if (reading.text.size() < recorded_text_limit) {
        reading.text.push_back(static_cast<char>(character));
    } else if (reading.text.size() == recorded_text_limit) {
        reading.text += "...";
    }
}

}  // namespace

count_reading read_count(std::FILE* input)
{
    count_reading reading{read_status::no_number, 0, {}};
    int character = std::getc(input);
    while (is_white_space(character)) {
        character = std::getc(input);
    }
    if (character == EOF) {
        reading.status = read_status::input_ended;
        return reading;
    }

    bool negative = false;
    if (character == '+' || character == '-') {
        negative = character == '-';
        record(reading, character);
        character = std::getc(input);
    }

    int base = 10;
    bool has_digits = false;
    if (character == '0') {
        has_digits = true;
        record(reading, character);
        character = std::getc(input);
        if (character == 'x' || character == 'X') {
            base = 16;
            record(reading, character);
            character = std::getc(input);
        } else {
            base = 8;
        }
    }

    // Saturates just past the largest magnitude, so that any length of digits is read in
    // constant space and still known to be out of range.
    std::uint64_t magnitude = 0;
    for (int digit = digit_value(character); digit < base; digit = digit_value(character)) {
        has_digits = true;
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > largest_negative_magnitude) {
            magnitude = largest_negative_magnitude + 1;
        }
        record(reading, character);
        character = std::getc(input);
    }
    if (character != EOF) {
        static_cast<void>(std::ungetc(character, input));  // always possible after a read
    }

    if (!has_digits) {
        return reading;  // only a sign, or nothing of a number
    }
    const std::uint64_t limit =
        negative ? largest_negative_magnitude : largest_negative_magnitude - 1;
    if (magnitude > limit) {
        reading.status = read_status::out_of_range;
        return reading;
    }
    const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
    reading.value = static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude);
    reading.status = read_status::converted;
    return reading;
}
