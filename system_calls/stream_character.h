#pragma once

#include <cstdio>

// The next character of the stream through the C library, as system_calls::read_character
// reads it: EOF with errno 0 at the end of input, with the reason after a failed read, whose
// error indicator it clears so that the read can be retried; EOF with EAGAIN where a read of
// nothing is no end of input (a terminal with MIN 0), to be waited for.
int stream_character(std::FILE* input);

// Gives the character back to the stream with ungetc, as system_calls::unread_character does.
void unread_stream_character(std::FILE* input, int character);
