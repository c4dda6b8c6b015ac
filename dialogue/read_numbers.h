// Reading of the start value and the count from a stream, with the characters consumed exactly
// as the GNU C library's fscanf("%f") and fscanf("%i") consume them, on every platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum class read_status {
    converted,     // a number was read
    no_number,     // matching failure: the input holds no number here
    input_ended,   // input failure: the input ended before any character of a number
    read_failed,   // the input could not be read (error_number tells why)
    out_of_range,  // a count outside -2147483648..2147483647
};

struct start_value_reading {
    read_status status;
    float value;       // meaningful only when converted
    std::string text;  // the characters consumed, at most a few dozen (for messages)
    // The reading consumed the white-space character that ended the item (as "in\n" does):
    // nothing of the item is left in the input.
    bool consumed_white_space;
    int error_number;  // errno of the failed read when read_failed
};

struct count_reading {
    read_status status;
    std::int32_t value;  // meaningful only when converted
    std::string text;    // the characters consumed, at most a few dozen (for messages)
    int error_number;    // errno of the failed read when read_failed
};

// fscanf("%f") as the GNU C library reads it: skips white space, then reads a decimal or
// hexadecimal floating-point number, an infinity or a NaN, taking partial forms such as "1e+"
// or "in" as that library does, and rounds the number to single precision, correctly for any
// number of digits, in memory bounded independently of the input.
start_value_reading read_start_value(std::FILE* input);

// fscanf("%i") with a range check the C library cannot make: skips white space, reads an
// optionally signed integer whose base follows from its prefix (0x or 0X: 16, 0: 8, else 10).
count_reading read_count(std::FILE* input);
