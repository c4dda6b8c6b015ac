#pragma once

#include <cstdio>

#include "output_buffer.h"

// The text of the closing pause where the platform has no "PAUSE" command.
inline constexpr const char* closing_pause_text = "Zum Beenden RETURN-Taste druecken . . .";

// Flushes the output and waits until the user has answered the pause. On Windows the command
// interpreter's "PAUSE" does this; elsewhere the program writes closing_pause_text, discards the
// rest of the line already typed, then waits for the next RETURN. At the end of input it returns at
// once and ends the text with the line break that the RETURN would have echoed. Returns false when
// output has failed.
bool hold_closing_pause(output_buffer& output, std::FILE* input);
