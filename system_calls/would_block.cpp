#include "would_block.h"

#include <cerrno>

bool would_block(int error_number)
{
    // POSIX allows EWOULDBLOCK to be another value than EAGAIN.
    return error_number == EAGAIN || error_number == EWOULDBLOCK;
}
