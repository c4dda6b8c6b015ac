#include "input_echoes_to_output.h"

// The page's console shows each typed line where it was typed, as a terminal does: the RETURN
// that answers the pause has ended the console's last line.
bool input_echoes_to_output(std::FILE* /*input*/, int /*output_descriptor*/)
{
    return true;
}
