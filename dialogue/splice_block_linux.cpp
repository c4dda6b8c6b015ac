#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "splice_block.h"

// Through a pipe, write(2) copies every byte into the pipe's buffer, and a pipe of the default
// 64 KiB makes writer and reader wait for each other about 15,000 times per gigabyte. vmsplice(2)
// instead hands the pipe references to the block's pages, and a pipe enlarged to the system's
// maximum holds a whole block.

namespace {

bool is_pipe(int file_descriptor)
{
    struct stat status {};
    return fstat(file_descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

// Enlarges the pipe to the largest size an unprivileged process may set; a refusal only costs
// speed.
void enlarge_pipe(int file_descriptor)
{
    std::FILE* limit_file = std::fopen("/proc/sys/fs/pipe-max-size", "r");
    if (limit_file == nullptr) {
        return;
    }
    int largest = 0;
    if (std::fscanf(limit_file, "%d", &largest) == 1 && largest > 0) {  // NOLINT(cert-err34-c)
        static_cast<void>(fcntl(file_descriptor, F_SETPIPE_SZ, largest));
    }
    static_cast<void>(std::fclose(limit_file));
}

// A copy of the block in pages of its own, which are never written again nor unmapped: the pipe
// holds references to them, not copies, until its reader has read them, possibly after this
// function and even the program have ended.
char* lasting_copy(std::string_view block)
{
    void* pages =
        mmap(nullptr, block.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        return nullptr;
    }
    std::memcpy(pages, block.data(), block.size());
    return static_cast<char*>(pages);
}

}  // namespace

std::uint64_t splice_block_repeatedly(int file_descriptor, std::string_view block,
                                      std::uint64_t times)
{
    if (times == 0 || block.empty() || !is_pipe(file_descriptor)) {
        return 0;
    }
    char* const pages = lasting_copy(block);
    if (pages == nullptr) {
        return 0;
    }
    enlarge_pipe(file_descriptor);

    // Invariant: `done` bytes of the repeated block went through, so the next byte is the block's
    // byte at done % size. A partial transfer resumes there, like a partial write.
    const std::uint64_t total = times * block.size();
    std::uint64_t done = 0;
    while (done < total) {
        const std::size_t offset = done % block.size();
        iovec piece{pages + offset, block.size() - offset};
        const ssize_t moved = vmsplice(file_descriptor, &piece, 1, 0);
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            break;  // the write path takes over from this byte and reports a lasting error
        }
        done += static_cast<std::uint64_t>(moved);
    }
    return done;
}
