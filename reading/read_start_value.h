// Reading of the start value, with the characters consumed exactly as the GNU C library's
// fscanf("%f") consumes them, on every platform.
#pragma once

#include <cstdio>
#include <string>

#include "read_status.h"
#include "system_calls.h"

struct start_value_reading {
    read_status status;
    float value;       // meaningful only when converted
    std::string text;  // the characters consumed, at most a few dozen (for messages)
    // The reading consumed the white-space character that ended the item (as "in\n" does):
    // nothing of the item is left in the input.
    bool consumed_white_space;
    int error_number;  // errno of the failed read when read_failed
};

// fscanf("%f") as the GNU C library reads it: skips white space, then reads a decimal or
// hexadecimal floating-point number, an infinity or a NaN, taking partial forms such as "1e+"
// or "in" as that library does, and rounds the number to single precision, correctly for any
// number of digits, in memory bounded independently of the input.
start_value_reading read_start_value(const system_calls& calls, std::FILE* input);
