// Buffered output to a file descriptor, written in whole blocks with every write checked.
//
// The first failed write marks the buffer failed; from then on nothing more is written, and the
// caller reports the saved reason once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "system_calls.h"

struct output_buffer {
    const system_calls* calls;
    int file_descriptor;
    std::vector<char> storage;
    std::size_t used;
    bool failed;
    int error_number;  // errno of the failed write, or failed_wait (error_reason.h) of its wait
};

output_buffer make_output_buffer(const system_calls& calls, int file_descriptor,
                                 std::size_t capacity);

// Writes all bytes straight to the descriptor, resuming after partial writes and interrupted
// calls, and waiting where the descriptor is not ready (O_NONBLOCK). Returns false once the
// buffer has failed.
bool write_all(output_buffer& output, const char* data, std::size_t size);

// Writes everything buffered. Returns false once the buffer has failed.
bool flush_output(output_buffer& output);

// Writes everything buffered and closes the descriptor, where a file system may report a write
// that failed after all. Returns false once the buffer has failed.
bool close_output(output_buffer& output);

// Appends bytes; a run larger than the buffer goes straight to the descriptor after a flush.
bool append_output(output_buffer& output, std::string_view bytes);

// Writes what is buffered, then all of `bytes` straight to the descriptor, without copying them.
bool flush_and_write(output_buffer& output, std::string_view bytes);

// Makes room for at least `size` bytes and returns where they go; commit them with
// commit_output. Returns nullptr once the buffer has failed.
char* reserve_output(output_buffer& output, std::size_t size);

inline void commit_output(output_buffer& output, std::size_t size)
{
    output.used += size;
}
