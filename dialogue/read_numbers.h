// Reading of the start value and the count from a stream, with the characters consumed exactly
// as the C library's fscanf("%f") and fscanf("%i") consume them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum class read_status {
    converted,     // a number was read
    no_number,     // matching failure: the input holds no number here
    input_ended,   // input failure: the input ended (or failed) before any number
    out_of_range,  // a count outside -2147483648..2147483647
};

struct start_value_reading {
    read_status status;
    float value;  // meaningful only when converted
};

struct count_reading {
    read_status status;
    std::int32_t value;  // meaningful only when converted
    std::string text;    // the characters consumed, at most a few dozen (for messages)
};

// fscanf("%f"): skips white space, then reads the longest prefix of a decimal or hexadecimal
// floating-point number, an infinity or a NaN, rounded to single precision.
start_value_reading read_start_value(std::FILE* input);

// fscanf("%i") with a range check the C library cannot make: skips white space, reads an
// optionally signed integer whose base follows from its prefix (0x or 0X: 16, 0: 8, else 10).
count_reading read_count(std::FILE* input);

// What stands at the current position of the line, for a message: at most `limit` characters,
// non-printable ones escaped, "..." when the line goes on. Consumes what it shows but leaves the
// line break unread, so that what remains of the line is still there to be discarded.
std::string excerpt_of_line(std::FILE* input, std::size_t limit);
