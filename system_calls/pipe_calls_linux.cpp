#include <fcntl.h>
#include <sys/mman.h>
#include <sys/uio.h>

#include <cstdio>

#include "pipe_calls.h"

long splice_some(int file_descriptor, const char* data, std::size_t size)
{
    // vmsplice takes the piece's address as writable memory but does not write to it without
    // SPLICE_F_GIFT.
    iovec piece{const_cast<char*>(data), size};  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return static_cast<long>(vmsplice(file_descriptor, &piece, 1, 0));
}

char* lasting_pages(std::size_t size)
{
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
}

long pipe_capacity(int file_descriptor)
{
    // A pipe made in packet mode (O_DIRECT) is no longer one here: the dialogue switches direct
    // I/O off first (write_as_a_stream). In packet mode, measured on Linux 6.18 with ten million
    // bytes of output, a reader of 64 KiB at a time lost 3,952 bytes where the tail went by
    // vmsplice (and none by write(2)), and a reader of 1,000 bytes at a time lost 7.6 million
    // by write(2) and 0.4 million by vmsplice.
    return static_cast<long>(fcntl(file_descriptor, F_GETPIPE_SZ));
}

long largest_pipe_capacity()
{
    std::FILE* limit_file = std::fopen("/proc/sys/fs/pipe-max-size", "r");
    if (limit_file == nullptr) {
        return -1;
    }
    long largest = -1;
    if (std::fscanf(limit_file, "%ld", &largest) != 1) {  // NOLINT(cert-err34-c): checked below
        largest = -1;
    }
    static_cast<void>(std::fclose(limit_file));
    return largest > 0 ? largest : -1;
}

long set_pipe_capacity(int file_descriptor, long size)
{
    return static_cast<long>(fcntl(file_descriptor, F_SETPIPE_SZ, static_cast<int>(size)));
}
