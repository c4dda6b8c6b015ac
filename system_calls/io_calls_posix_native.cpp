/*
 * Closes descriptors directly and reads the terminal's modes; for files and pipes tcgetattr fails,
 * giving false.
 */
#include <termios.h>
#include <unistd.h>

#include "io_calls.h"

int close_descriptor(int file_descriptor)
{
    return close(file_descriptor);
}

bool input_may_return_nothing(std::FILE* input)
{
    termios modes{};
    return tcgetattr(fileno(input), &modes) == 0 && (modes.c_lflag & ICANON) == 0U &&
           modes.c_cc[VMIN] == 0;
}
