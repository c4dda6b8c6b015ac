/*
 * Reads characters through stdio; on EOF, errno tells the end of input (0) from a failed read
 * (non-zero).
 */
#include "stream_character.h"

#include <cerrno>

int stream_character(std::FILE* input)
{
    errno = 0;
    const int character = std::getc(input);
    if (character != EOF) {
        return character;
    }
    if (std::ferror(input) == 0) {
        errno = 0;  // the end of input
        return EOF;
    }
    const int reason = errno != 0 ? errno : EIO;
    // Otherwise the sticky flag would make a later end of input look like an error.
    std::clearerr(input);
    errno = reason;
    return EOF;
}

void unread_stream_character(std::FILE* input, int character)
{
    static_cast<void>(std::ungetc(character, input));
}
