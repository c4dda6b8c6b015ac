/*
 * Collects one line character by character from next_input_character, restarting at each line feed
 * that ends a line of blanks only, so the loop ends at a line feed after other text, at the end of
 * input or on a failed read.
 */
#include "read_answer_line.h"

#include "next_input_character.h"

namespace {

bool is_blank(int character)
{
    // Counting the carriage return makes an empty line ending in "\r\n" a line of blanks too.
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f';
}

}  // namespace

answer_line_reading read_answer_line(const system_calls& calls, std::FILE* input, std::size_t limit)
{
    answer_line_reading reading{read_status::converted, {}, false, 0};
    bool only_blanks = true;
    for (;;) {
        const int character = next_input_character(calls, input, reading.error_number);
        if (character == EOF) {
            // A last line without a line feed stays converted, as error_number is 0 at the true
            // end.
            if (reading.error_number != 0) {
                reading.status = read_status::read_failed;
            } else if (only_blanks) {
                reading.status = read_status::input_ended;
            }
            break;
        }
        if (character == '\n') {
            if (only_blanks) {  // a line of blanks before the answer: read on
                reading.text.clear();
                reading.cut = false;
                continue;
            }
            break;
        }
        // Judged beyond the limit too: with limit 3, four blanks and an x still count as an
        // answer.
        only_blanks = only_blanks && is_blank(character);
        if (reading.text.size() < limit) {
            reading.text.push_back(static_cast<char>(character));
        } else {
            reading.cut = true;
        }
    }
    if (reading.text.ends_with('\r')) {
        reading.text.pop_back();
    }
    return reading;
}
