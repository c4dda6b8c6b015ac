#include "io_calls.h"

// Under node (Emscripten) the descriptors are node's files, pipes and terminals.

// The runtime still writes to its standard output after main has returned, through a stream
// table that would have lost descriptor 1; node's file system reports a failed write at once,
// so nothing is left for a close to report. The descriptor stays open.
int close_descriptor(int /*file_descriptor*/)
{
    return 0;
}

// Node's reads wait for input; Emscripten's tcgetattr answers for pipes and files too, with
// modes that would read as non-canonical.
bool input_may_return_nothing(std::FILE* /*input*/)
{
    return false;
}
