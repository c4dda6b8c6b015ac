#pragma once

#include <cstdio>

#include "system_calls.h"

// The next character of the input, or EOF: at the end of input with `error_number` 0, after a
// read that failed for good with its reason (failed_wait of the wait's reason when the input was
// not ready and could not be waited for). A read interrupted by a signal is made again, and
// an input in non-blocking mode that has nothing yet is waited for, as a blocking read would.
int next_input_character(const system_calls& calls, std::FILE* input, int& error_number);
