#include "splice_tail_block.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "would_block.h"

// Through a pipe, write(2) copies every byte into the pipe's buffer, and a pipe of the default
// 64 KiB makes writer and reader wait for each other about 15,000 times per gigabyte. vmsplice(2)
// instead hands the pipe references to the block's pages, and a pipe that holds the whole block
// lets the two meet once per block.

namespace {

// Grows the pipe towards the block's size, as far as an unprivileged process may; never shrinks
// it, and asks for no more than the block needs: pipe capacity counts against a per-user quota.
// A refusal only costs speed.
void grow_pipe(const system_calls& calls, int file_descriptor, long capacity,
               std::size_t block_size)
{
    const auto needed = static_cast<long>(block_size);
    if (capacity >= needed) {
        return;
    }
    const long largest = calls.largest_pipe_capacity();
    const long wanted = largest > 0 ? std::min(needed, largest) : needed;
    if (wanted > capacity) {
        static_cast<void>(calls.set_pipe_capacity(file_descriptor, wanted));
    }
}

}  // namespace

std::uint64_t splice_tail_block(const system_calls& calls, int file_descriptor,
                                std::string_view block, std::uint64_t times)
{
    if (times == 0 || block.empty()) {
        return 0;
    }
    const long capacity = calls.pipe_capacity(file_descriptor);
    if (capacity < 0) {
        return 0;  // no pipe
    }
    char* const pages = calls.lasting_pages(block.size());
    if (pages == nullptr) {
        return 0;
    }
    std::memcpy(pages, block.data(), block.size());
    grow_pipe(calls, file_descriptor, capacity, block.size());

    // Invariant: `done` bytes of the tail block, repeated, went through, so the next byte is the
    // block's byte at done % size. A partial transfer resumes there, like a partial write.
    const std::uint64_t total = times * block.size();
    std::uint64_t done = 0;
    while (done < total) {
        const std::size_t offset = done % block.size();
        const long moved =
            calls.splice_some(file_descriptor, pages + offset, block.size() - offset);
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved < 0 && would_block(errno) && calls.wait_until_writable(file_descriptor)) {
            continue;
        }
        if (moved <= 0) {
            break;  // the write path takes over from this byte and reports a lasting error
        }
        done += static_cast<std::uint64_t>(moved);
    }
    return done;
}
