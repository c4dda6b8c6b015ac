#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "input_echoes_to_output.h"

namespace {

// Whether a terminal in these modes shows a typed line break as one. In canonical mode it does
// when it echoes, or echoes line breaks alone (ECHONL); otherwise a line break is echoed like
// any other character, and shows as "^J" where control characters are shown so (ECHOCTL).
bool echo_ends_the_line(const termios& modes)
{
    const tcflag_t local = modes.c_lflag;
    if ((local & ICANON) != 0U) {
        return (local & (ECHO | ECHONL)) != 0U;
    }
    return (local & ECHO) != 0U && (local & ECHOCTL) == 0U;
}

}  // namespace

bool input_echoes_to_output(std::FILE* input, int output_descriptor)
{
    // A terminal echoes onto itself, where its modes echo a line break as one (not with
    // stty -echo, nor "^J" in non-canonical mode): input and output must be the same terminal
    // device, not merely both terminals (nor the output a file, as with `attractor > out.txt`).
    const int input_descriptor = fileno(input);
    struct stat input_status {};
    struct stat output_status {};
    termios modes{};
    return isatty(input_descriptor) != 0 && isatty(output_descriptor) != 0 &&
           fstat(input_descriptor, &input_status) == 0 &&
           fstat(output_descriptor, &output_status) == 0 &&
           input_status.st_rdev == output_status.st_rdev &&
           tcgetattr(input_descriptor, &modes) == 0 && echo_ends_the_line(modes);
}
