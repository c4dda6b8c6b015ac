// The waits of platforms whose descriptors never leave the program a "not ready" to wait on: the
// Windows C runtime's descriptors always block, and the web page's console hands over input
// itself. A wait there fails with ENOSYS, which the callers report as the failed call it is.
#include <cerrno>

#include "io_calls.h"

bool wait_until_readable(std::FILE* /*input*/)
{
    errno = ENOSYS;
    return false;
}

bool wait_until_writable(int /*file_descriptor*/)
{
    errno = ENOSYS;
    return false;
}
