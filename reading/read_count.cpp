#include "read_count.h"

#include <cstdint>

#include "digit_value.h"
#include "lookahead_reader.h"

// The C library's %i character for character, including how it takes "0x" without hexadecimal
// digits: as the number 0 with both characters consumed. The first character after the number
// remains unread (C11 7.21.6.2p9).

namespace {

constexpr std::uint64_t largest_negative_magnitude = 2147483648U;  // of -2147483648

// The reading of an input that ended or failed at `reader`'s character.
count_reading ended(const lookahead_reader& reader, read_status at_the_end)
{
    const read_status status = reader.error_number != 0 ? read_status::read_failed : at_the_end;
    return {status, 0, reader.consumed, reader.error_number};
}

}  // namespace

count_reading read_count(const system_calls& calls, std::FILE* input)
{
    lookahead_reader reader = start_reading(calls, input);
    skip_white_space(reader);
    if (reader.character == EOF) {
        return ended(reader, read_status::input_ended);
    }

    bool negative = false;
    if (reader.character == '+' || reader.character == '-') {
        negative = reader.character == '-';
        take(reader);
    }

    int base = 10;
    bool has_digits = false;
    if (reader.character == '0') {
        has_digits = true;
        take(reader);
        base = 8;
        if (lower_case(reader.character) == 'x') {
            base = 16;
            take(reader);
        }
    }

    // Saturates just past the largest magnitude, so that any length of digits is read in
    // constant space and still known to be out of range.
    std::uint64_t magnitude = 0;
    for (int digit = digit_value(reader.character); digit < base;
         digit = digit_value(reader.character)) {
        has_digits = true;
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > largest_negative_magnitude) {
            magnitude = largest_negative_magnitude + 1;
        }
        take(reader);
    }
    if (reader.error_number != 0) {
        return ended(reader, read_status::read_failed);
    }
    give_back(reader);

    if (!has_digits) {
        return {read_status::no_number, 0, reader.consumed, 0};  // a sign alone, or no number
    }
    const std::uint64_t limit =
        negative ? largest_negative_magnitude : largest_negative_magnitude - 1;
    if (magnitude > limit) {
        return {read_status::out_of_range, 0, reader.consumed, 0};
    }
    const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
    return {read_status::converted,
            static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude),
            reader.consumed, 0};
}
