#pragma once

#include <cstddef>

// One write system call of at most `size` bytes to the descriptor; returns the count written, or
// -1 with errno set. On Windows the descriptor's text mode turns each line feed into CR LF, as
// the console expects.
long write_some(int file_descriptor, const char* data, std::size_t size);
