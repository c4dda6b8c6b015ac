#include <io.h>

#include <algorithm>
#include <climits>

#include "pipe_calls.h"
#include "stream_character.h"
#include "system_calls.h"

namespace {

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // _write takes an unsigned int count; text mode may double every byte, so at most half.
    const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX / 2));
    return _write(file_descriptor, data, chunk);
}

// The C runtime's descriptors always block: there is nothing to wait for.
bool cannot_wait_to_read(std::FILE* /*input*/)
{
    return false;
}

bool cannot_wait_to_write(int /*file_descriptor*/)
{
    return false;
}

}  // namespace

const system_calls& platform_system_calls()
{
    static constexpr system_calls calls{
        write_some,    stream_character, cannot_wait_to_read,   cannot_wait_to_write, splice_some,
        lasting_pages, pipe_capacity,    largest_pipe_capacity, set_pipe_capacity};
    return calls;
}

void let_oversized_writes_fail() {}
