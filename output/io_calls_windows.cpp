#include <io.h>

#include <algorithm>
#include <climits>

#include "io_calls.h"

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // _write takes an unsigned int count; text mode may double every byte, so at most half.
    const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX / 2));
    return _write(file_descriptor, data, chunk);
}

// The C runtime's descriptors always block: there is nothing to wait for.
bool wait_until_readable(std::FILE* /*input*/)
{
    return false;
}

bool wait_until_writable(int /*file_descriptor*/)
{
    return false;
}

void let_oversized_writes_fail() {}
