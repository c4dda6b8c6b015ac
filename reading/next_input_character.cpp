#include "next_input_character.h"

#include <cerrno>

#include "error_reason.h"
#include "would_block.h"

int next_input_character(const system_calls& calls, std::FILE* input, int& error_number)
{
    for (;;) {
        const int character = calls.read_character(input);
        if (character != EOF) {
            error_number = 0;
            return character;
        }
        // EOF: the end of input where errno is 0, which the last lines return as such.
        if (errno == EINTR) {
            continue;
        }
        if (would_block(errno)) {
            if (calls.wait_until_readable(input)) {
                continue;
            }
            error_number = failed_wait(errno);
            return EOF;
        }
        error_number = errno;
        return EOF;
    }
}
