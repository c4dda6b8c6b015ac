// The one-character lookahead that scanf's conversions keep: look at a character, take it into
// the number or give it back, and never give back more than that one character.
#pragma once

#include <cstdio>
#include <string>

#include "system_calls.h"

struct lookahead_reader {
    const system_calls* calls;
    std::FILE* input;
    int character;         // the character looked at: EOF at the end of input or on a read error
    int error_number;      // errno of a failed read, or failed_wait (error_reason.h) of a wait
                           // that failed; 0 while every read succeeded
    std::string consumed;  // the characters taken, the first recorded_limit of them, then "..."
};

// White space as the "C" locale's isspace defines it; the program sets no other locale.
bool is_white_space(int character);

// The letter in lower case, any other character as it is ("C" locale).
int lower_case(int character);

// Starts reading: looks at the first character.
lookahead_reader start_reading(const system_calls& calls, std::FILE* input);

// Skips white space without recording it.
void skip_white_space(lookahead_reader& reader);

// Takes the character looked at into the item, recording it, and looks at the next one.
void take(lookahead_reader& reader);

// Gives the character looked at back to the input, which can always take one back after a
// read (C11 7.21.7.10 for a stream); at the end of input there is nothing to give back.
void give_back(const lookahead_reader& reader);
