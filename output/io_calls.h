// The platform's calls for reading and writing (system_calls.h gives each one's contract): POSIX
// or the Windows C runtime, a file each.
#pragma once

#include <cstddef>
#include <cstdio>

long write_some(int file_descriptor, const char* data, std::size_t size);
bool wait_until_readable(std::FILE* input);
bool wait_until_writable(int file_descriptor);

// Lets a write beyond the file size limit (ulimit -f) fail with EFBIG, reported like any other
// write error, instead of ending the process by SIGXFSZ.
void let_oversized_writes_fail();
