#pragma once

#include <cstdio>

#include "output_buffer.h"

// The text of the closing pause where the platform has no "PAUSE" command.
inline constexpr const char* closing_pause_text = "Zum Beenden RETURN-Taste druecken . . .";

struct pause_result {
    bool output_written;    // false once output has failed (the buffer keeps the reason)
    int read_error_number;  // errno of a read of the answer that failed for good, else 0
};

// Flushes the output and waits until the user has answered the pause. On Windows the command
// interpreter's "PAUSE" does this. Elsewhere the program writes closing_pause_text, discards the
// rest of the line already typed (unless `line_ended`: the reading consumed its line break
// already), then waits for the next RETURN. The output then ends with a line break: at a terminal
// the echo of RETURN writes it; when the answer comes from a file or a pipe, or the input ends
// first or cannot be read, the program writes it itself.
// The answer is read from `input` through `calls`.
pause_result hold_closing_pause(const system_calls& calls, output_buffer& output, std::FILE* input,
                                bool line_ended);
