/*
 * Reads a stream with one character of lookahead: start_reading fetches the first, take records
 * the current one and fetches the next. The character looked at has already left the stream, so
 * give_back must come last, before other code reads on.
 */
#include "lookahead_reader.h"

#include <cerrno>

namespace {

constexpr std::size_t recorded_limit = 40;

// Reads one character; at EOF tells a read error from the end of input by the stream's error
// indicator, and keeps the reason.
void look_at_next(lookahead_reader& reader)
{
    // Cleared first, so that an old errno is not mistaken for this read's reason.
    errno = 0;
    reader.character = std::getc(reader.input);
    if (reader.character == EOF && std::ferror(reader.input) != 0) {
        reader.error_number = errno != 0 ? errno : EIO;
    }
}

}  // namespace

bool is_white_space(int character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

int lower_case(int character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

lookahead_reader start_reading(std::FILE* input)
{
    lookahead_reader reader{input, EOF, 0, {}};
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
    if (reader.consumed.size() < recorded_limit) {
        reader.consumed.push_back(static_cast<char>(reader.character));
    } else if (reader.consumed.size() == recorded_limit) {
        // The dots bring the size from 40 to 43, so neither branch matches again and the record
        // stops growing.
        reader.consumed += "...";
    }
    look_at_next(reader);
}

void give_back(const lookahead_reader& reader)
{
    if (reader.character != EOF) {
        static_cast<void>(std::ungetc(reader.character, reader.input));
    }
}
