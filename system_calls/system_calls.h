// The system calls the input and output paths make, as one table of functions: each platform
// fills it in a file of its own, and tests fill it with functions that fail on purpose (a short
// write, an interrupted call, a descriptor that is not ready, a splice that stops halfway), so
// that every way back from a failure is run by a test.
//
// Every function reports failure as the system call does: -1 (EOF for read_character) with the
// reason in errno.
#pragma once

#include <cstddef>
#include <cstdio>

struct system_calls {
    // write(2) of at most `size` bytes; the count written. On Windows the descriptor's text mode
    // turns each line feed into CR LF, as the console expects.
    long (*write_some)(int file_descriptor, const char* data, std::size_t size);

    // The next character of the stream, or EOF with errno 0 at the end of input and the reason
    // otherwise; the stream's error indicator is cleared, so a failed read can be retried.
    int (*read_character)(std::FILE* input);

    // Gives the character just read back to the input, to be read again next (ungetc: always
    // possible for one character after a read).
    void (*unread_character)(std::FILE* input, int character);

    // Wait until the stream has input, or the descriptor takes output: as long as that takes
    // (poll(2) without a time limit), so that a descriptor in non-blocking mode is waited for as a
    // blocking one would be; false when the platform cannot wait or the wait failed (errno tells
    // why).
    bool (*wait_until_readable)(std::FILE* input);
    bool (*wait_until_writable)(int file_descriptor);

    // close(2); 0, or -1 with the reason, among them a write that the file system could not
    // complete before.
    int (*close_descriptor)(int file_descriptor);

    // vmsplice(2): hands the pipe references to the bytes' pages instead of copies; the count
    // handed over. -1 with ENOSYS where the platform has no such call.
    long (*splice_some)(int file_descriptor, const char* data, std::size_t size);

    // Pages for a block handed to a pipe by reference, never unmapped nor written again once
    // filled: the pipe may hold references to them until after the program has ended. nullptr
    // when they cannot be had.
    char* (*lasting_pages)(std::size_t size);

    // The capacity of the pipe behind the descriptor in bytes, or -1 when it is no pipe, a pipe
    // in packet mode (which takes no pages by reference), or its capacity cannot be known.
    long (*pipe_capacity)(int file_descriptor);

    // The largest capacity an unprivileged process may give a pipe, or -1 when unknown.
    long (*largest_pipe_capacity)();

    // Asks the system to give the pipe at least `size` bytes of capacity; the capacity set, or -1.
    long (*set_pipe_capacity)(int file_descriptor, long size);
};

// The platform's own system calls.
const system_calls& platform_system_calls();
