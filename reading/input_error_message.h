#pragma once

#include <string>
#include <string_view>

#include "read_status.h"

enum class input_item { start_value, count };

// The German message, in plain ASCII and ending in a line break, for an input that could not be
// used: what was expected, and what stood there instead (`found`, shown with its non-printable
// characters escaped), or that the input had ended. Characters that look like part of a number
// but are not (a pasted byte-order mark, no-break space, dash or full-width digit) are named in
// words (lookalike_characters.h).
// Not for read errors.
std::string input_error_message(input_item item, read_status status, std::string_view found);

// The German message for input that could not be read, with the reason.
std::string read_error_message(int error_number);
