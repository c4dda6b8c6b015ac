// The reference the programs are measured against through a pipe: a plain C-style writer of the
// same result lines, "0.739085 \n" `count` times, from a 1 MiB block of whole lines.
//   pipe_reference_writer write COUNT     the block with write(2), as a pipe comes
//   pipe_reference_writer vmsplice COUNT  the pipe enlarged to its maximum, the block handed to it
//                                         with vmsplice(2)
// Linux only; built only for the benchmarks.
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        static_cast<void>(std::fprintf(stderr, "usage: %s write|vmsplice COUNT\n", argv[0]));
        return 2;
    }
    const bool splice = std::strcmp(argv[1], "vmsplice") == 0;
    const unsigned long long count = std::strtoull(argv[2], nullptr, 10);
    constexpr char line[] = "0.739085 \n";
    constexpr std::size_t line_length = sizeof line - 1;
    constexpr std::size_t lines_per_block = (std::size_t{1} << 20U) / line_length;

    std::vector<char> block(lines_per_block * line_length);
    for (std::size_t at = 0; at < block.size(); at += line_length) {
        std::memcpy(block.data() + at, line, line_length);
    }
    if (splice) {
        std::FILE* limit = std::fopen("/proc/sys/fs/pipe-max-size", "r");
        int largest = 0;
        if (limit != nullptr && std::fscanf(limit, "%d", &largest) == 1) {  // NOLINT(cert-err34-c)
            static_cast<void>(fcntl(1, F_SETPIPE_SZ, largest));  // a refusal costs only speed
        }
    }
    for (unsigned long long left = count * line_length; left > 0;) {
        const std::size_t size = left < block.size() ? left : block.size();
        for (std::size_t done = 0; done < size;) {
            iovec piece{block.data() + done, size - done};
            const ssize_t moved =
                splice ? vmsplice(1, &piece, 1, 0) : write(1, block.data() + done, size - done);
            if (moved <= 0) {
                std::perror(argv[1]);
                return 1;
            }
            done += static_cast<std::size_t>(moved);
        }
        left -= size;
    }
    return 0;
}
