// Reading an answer that is a whole line of text (the function g(x) of an iteration of one's
// own), not a number.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "read_status.h"
#include "system_calls.h"

struct answer_line_reading {
    read_status status;  // converted (a line was read), input_ended or read_failed
    std::string text;    // the line without its line end, at most `limit` characters of it
    bool cut;            // the line went on beyond `limit` characters (the rest is consumed)
    int error_number;    // errno of the failed read when read_failed
};

// Skips lines that hold only blanks, then reads the next line up to its line feed (consumed) or
// the end of input. A carriage return before the line feed is dropped. Keeps at most `limit`
// characters, so that a line of any length is read in bounded memory.
answer_line_reading read_answer_line(const system_calls& calls, std::FILE* input,
                                     std::size_t limit);
