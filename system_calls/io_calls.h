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

// Lets a write beyond the file size limit (ulimit -f) fail with EFBIG, reported like any other
// write error, instead of ending the process by SIGXFSZ.
void let_oversized_writes_fail();
