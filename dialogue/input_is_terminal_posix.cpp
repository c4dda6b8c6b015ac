/*
 * Asks the descriptor beneath the stream, so redirected input answers false.
 */
#include <unistd.h>

#include "input_is_terminal.h"

bool input_is_terminal(std::FILE* input)
{
    return isatty(fileno(input)) != 0;
}
