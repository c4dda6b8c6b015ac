#include <termios.h>
#include <unistd.h>

#include "return_key.h"

bool return_key_sends_carriage_return(std::FILE* input)
{
    // A carriage return arrives as it is typed unless the terminal turns it into a line break
    // (ICRNL) or drops it (IGNCR). Pipes and files are no terminal: a '\r' there is text.
    const int descriptor = fileno(input);
    termios modes{};
    return isatty(descriptor) != 0 && tcgetattr(descriptor, &modes) == 0 &&
           (modes.c_iflag & (ICRNL | IGNCR)) == 0U;
}
