#include "return_key.h"

// Under node and in the web page no terminal mode can be asked: a typed line ends with '\n'.
bool return_key_sends_carriage_return(std::FILE* /*input*/)
{
    return false;
}
