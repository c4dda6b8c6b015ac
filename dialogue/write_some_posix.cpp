/*
 * Hands the bytes to a single write, which may accept fewer.
 */
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "write_some.h"

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // POSIX leaves larger counts implementation-defined.
    const auto chunk = std::min<std::size_t>(size, SSIZE_MAX);
    return static_cast<long>(write(file_descriptor, data, chunk));
}
