#include "stream_character.h"

#include <cerrno>

#include "io_calls.h"

int stream_character(std::FILE* input)
{
    errno = 0;
    const int character = std::getc(input);
    if (character != EOF) {
        return character;
    }
    if (std::ferror(input) == 0) {
        if (input_may_return_nothing(input)) {
            // Nothing typed yet: not ready, to be waited for as on a non-blocking terminal. The
            // stream's end-of-file indicator is cleared, or every later read would stop at it.
            std::clearerr(input);
            errno = EAGAIN;
            return EOF;
        }
        errno = 0;  // the end of input
        return EOF;
    }
    const int reason = errno != 0 ? errno : EIO;
    std::clearerr(input);
    errno = reason;
    return EOF;
}

void unread_stream_character(std::FILE* input, int character)
{
    static_cast<void>(std::ungetc(character, input));
}
