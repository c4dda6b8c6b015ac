// How a reading of the start value or the count ended.
#pragma once

enum class read_status {
    converted,     // a number was read
    no_number,     // matching failure: the input holds no number here
    input_ended,   // input failure: the input ended before any character of a number
    read_failed,   // the input could not be read (error_number tells why)
    out_of_range,  // a count outside -2147483648..2147483647
};
