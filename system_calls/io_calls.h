// The platform's calls for reading and writing (system_calls.h gives each one's contract): POSIX
// or the Windows C runtime, a file each.
#pragma once

#include <cstddef>
#include <cstdio>

long write_some(int file_descriptor, const char* data, std::size_t size);
bool wait_until_readable(std::FILE* input);
bool wait_until_writable(int file_descriptor);
int close_descriptor(int file_descriptor);

// Whether a read of the input may return no bytes although its input goes on: a terminal in
// non-canonical mode with MIN 0 (stty -icanon min 0) returns at once, or after TIME, when
// nothing has been typed. Such a read is no end of input.
bool input_may_return_nothing(std::FILE* input);

// Makes the descriptor take writes of any size and alignment as one stream of bytes: switches off
// direct I/O (O_DIRECT), with which a file may have been opened (where a write must be aligned to
// the disk's blocks, and ours are not) or a pipe made (packet mode, where a reader that asks for
// less than a packet loses the packet's rest).
void write_as_a_stream(int file_descriptor);

// Lets a write beyond the file size limit (ulimit -f) fail with EFBIG, reported like any other
// write error, instead of ending the process by SIGXFSZ.
void let_oversized_writes_fail();
