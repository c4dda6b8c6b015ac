#include "return_key.h"

// Under node, in the web page and in the Windows console (whose C runtime turns the CR LF of a
// typed line into one line break) a typed line ends with '\n'.
bool return_key_sends_carriage_return(std::FILE* /*input*/)
{
    return false;
}
