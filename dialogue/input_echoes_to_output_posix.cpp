#include <sys/stat.h>
#include <unistd.h>

#include "input_echoes_to_output.h"

bool input_echoes_to_output(std::FILE* input, int output_descriptor)
{
    // A terminal echoes onto itself: input and output must be the same terminal device, not
    // merely both terminals (nor the output a file, as with `attractor > out.txt`).
    const int input_descriptor = fileno(input);
    struct stat input_status {};
    struct stat output_status {};
    return isatty(input_descriptor) != 0 && isatty(output_descriptor) != 0 &&
           fstat(input_descriptor, &input_status) == 0 &&
           fstat(output_descriptor, &output_status) == 0 &&
           input_status.st_rdev == output_status.st_rdev;
}
