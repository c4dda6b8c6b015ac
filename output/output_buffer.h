// Buffered output to a file descriptor, written in whole blocks with every write checked.
//
// The first failed write marks the buffer failed; from then on nothing more is written, and the
// caller reports the saved reason once.
#pragma once

#include <cstddef>
#include <string_view>

#include "byte_storage.h"
#include "system_calls.h"

struct output_buffer {
    const system_calls* calls;
    int file_descriptor;
    malloc_array<char> storage;
    std::size_t capacity;
    std::size_t used;
    bool failed;
    int error_number;  // errno of the failed write, or failed_wait (error_reason.h) of its wait
};

// A buffer of `capacity` bytes, taken without an exception (byte_storage.h): where memory is
// exhausted its storage is null (see buffer_allocated). A capacity of 0 allocates nothing: every
// byte then goes straight to the descriptor, which is how a message about exhausted memory still
// goes out.
output_buffer make_output_buffer(const system_calls& calls, int file_descriptor,
                                 std::size_t capacity);

inline bool buffer_allocated(const output_buffer& output)
{
    return output.capacity == 0 || output.storage != nullptr;
}

// Marks the buffer failed with `error_number` (ENOMEM where memory the output needed ran out);
// returns false.
bool mark_failed(output_buffer& output, int error_number);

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

// Makes room for at least `size` bytes, which must not exceed the buffer's capacity, and returns
// where they go; commit them with commit_output. Returns nullptr once the buffer has failed.
char* reserve_output(output_buffer& output, std::size_t size);

inline void commit_output(output_buffer& output, std::size_t size)
{
    output.used += size;
}
