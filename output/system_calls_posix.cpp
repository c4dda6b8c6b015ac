/*
 * Supplies the table of system calls on POSIX, with writing and waiting built here on write and
 * poll.
 */
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "pipe_calls.h"
#include "stream_character.h"
#include "system_calls.h"

namespace {

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // POSIX leaves the result of a larger count to the implementation; the caller must resume
    // after a short write anyway.
    const auto chunk = std::min<std::size_t>(size, SSIZE_MAX);
    return static_cast<long>(write(file_descriptor, data, chunk));
}

bool wait_for(int file_descriptor, short events)
{
    pollfd descriptor{file_descriptor, events, 0};
    int ready = 0;
    // The wait has no timeout, and a signal only restarts it.
    do {
        ready = poll(&descriptor, 1, -1);
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready, so the next read or write meets it.
    return ready > 0;
}

bool wait_until_readable(std::FILE* input)
{
    return wait_for(fileno(input), POLLIN);
}

bool wait_until_writable(int file_descriptor)
{
    return wait_for(file_descriptor, POLLOUT);
}

}  // namespace

const system_calls& platform_system_calls()
{
    static constexpr system_calls calls{
        write_some,    stream_character, wait_until_readable,   wait_until_writable, splice_some,
        lasting_pages, pipe_capacity,    largest_pipe_capacity, set_pipe_capacity};
    return calls;
}

// Ignoring the signal makes a write beyond the file size limit fail with EFBIG instead of ending
// the process.
void let_oversized_writes_fail()
{
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}
