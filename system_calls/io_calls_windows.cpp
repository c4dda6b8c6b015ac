#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "io_calls.h"

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // _write takes an unsigned int count; text mode may double every byte, so at most half.
    const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX / 2));
    return _write(file_descriptor, data, chunk);
}

int close_descriptor(int file_descriptor)
{
    return _close(file_descriptor);
}

// A console's reads wait for input; a read of nothing is the end of input.
bool input_may_return_nothing(std::FILE* /*input*/)
{
    return false;
}

void let_oversized_writes_fail() {}

void write_as_a_stream(int /*file_descriptor*/) {}
