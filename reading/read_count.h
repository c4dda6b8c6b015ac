// Reading of the count, with the characters consumed exactly as the C library's fscanf("%i")
// consumes them, on every platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "read_status.h"
#include "system_calls.h"

struct count_reading {
    read_status status;
    std::int32_t value;  // meaningful only when converted
    std::string text;    // the characters consumed, at most a few dozen (for messages)
    int error_number;    // when read_failed: errno of the failed read, or failed_wait
                         // (error_reason.h) of a wait that failed
};

// fscanf("%i") with a range check the C library cannot make: skips white space, reads an
// optionally signed integer whose base follows from its prefix (0x or 0X: 16, 0: 8, else 10).
count_reading read_count(const system_calls& calls, std::FILE* input);
