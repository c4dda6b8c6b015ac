/*
 * Scans input with one character of lookahead, so a caller can decide by it before consuming it.
 * start_reading fetches the first character; take records the current one and moves on, while
 * skip_white_space moves on without recording. give_back hands the unused one back at the end.
 */
#include "lookahead_reader.h"

#include "next_input_character.h"

namespace {

constexpr std::size_t recorded_limit = 40;

// Reads one character; keeps the reason of a read that failed.
void look_at_next(lookahead_reader& reader)
{
    int error_number = 0;
    reader.character = next_input_character(*reader.calls, reader.input, error_number);
    // A later successful read must not erase an earlier failure.
    if (error_number != 0) {
        reader.error_number = error_number;
    }
}

}  // namespace

bool is_white_space(int character)
{
    // The range holds tab, line feed, vertical tab, form feed and carriage return, whatever the
    // locale.
    return character == ' ' || (character >= '\t' && character <= '\r');
}

int lower_case(int character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

lookahead_reader start_reading(const system_calls& calls, std::FILE* input)
{
    lookahead_reader reader{&calls, input, EOF, 0, {}};
    look_at_next(reader);
    return reader;
}

void skip_white_space(lookahead_reader& reader)
{
    while (is_white_space(reader.character)) {
        look_at_next(reader);
    }
}

void take(lookahead_reader& reader)
{
    // Of 50 characters taken, the first 40 are kept and the 41st adds the dots; the size is then
    // 43, so neither branch runs again.
    if (reader.consumed.size() < recorded_limit) {
        reader.consumed.push_back(static_cast<char>(reader.character));
    } else if (reader.consumed.size() == recorded_limit) {
        reader.consumed += "...";
    }
    look_at_next(reader);
}

void give_back(const lookahead_reader& reader)
{
    if (reader.character != EOF) {
        reader.calls->unread_character(reader.input, reader.character);
    }
}
