// The platform's calls for handing blocks to a pipe by reference (system_calls.h gives each
// one's contract): vmsplice(2) and the pipe capacities of Linux, or stand-ins that decline.
#pragma once

#include <cstddef>

long splice_some(int file_descriptor, const char* data, std::size_t size);
char* lasting_pages(std::size_t size);
long pipe_capacity(int file_descriptor);
long largest_pipe_capacity();
long set_pipe_capacity(int file_descriptor, long size);
