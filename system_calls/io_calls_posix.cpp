/*
 * Carries out transfers and waits on POSIX descriptors: both public waits share one poll loop,
 * while the setup calls change the process's signal handling and the open file's status flags.
 */
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "io_calls.h"

namespace {

bool wait_for(int file_descriptor, short events)
{
    pollfd descriptor{file_descriptor, events, 0};
    int ready = 0;
    // A signal only restarts the wait. A hung-up or invalid descriptor also counts as ready, so
    // the transfer that follows meets the error itself.
    do {
        ready = poll(&descriptor, 1, -1);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

long write_some(int file_descriptor, const char* data, std::size_t size)
{
    // Beyond SSIZE_MAX the result of write is implementation-defined.
    const auto chunk = std::min<std::size_t>(size, SSIZE_MAX);
    return static_cast<long>(write(file_descriptor, data, chunk));
}

bool wait_until_readable(std::FILE* input)
{
    return wait_for(fileno(input), POLLIN);
}

bool wait_until_writable(int file_descriptor)
{
    return wait_for(file_descriptor, POLLOUT);
}

void let_oversized_writes_fail()
{
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

void write_as_a_stream(int file_descriptor)
{
#ifdef O_DIRECT
    const int status_flags = fcntl(file_descriptor, F_GETFL);
    if (status_flags >= 0 && (static_cast<unsigned>(status_flags) & O_DIRECT) != 0U) {
        // F_SETFL replaces all the status flags, so the others, such as O_NONBLOCK, are passed
        // back.
        static_cast<void>(
            fcntl(file_descriptor, F_SETFL, static_cast<unsigned>(status_flags) & ~O_DIRECT));
    }
#else
    static_cast<void>(file_descriptor);  // no direct I/O to switch off
#endif
}
