// A write that Windows refuses names its true cause: the C runtime says EINVAL for a full disk
// and for a pipe whose reader has gone, and the system's own error is asked instead.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "system_calls.h"

namespace {

TEST(windows_write_errors, a_pipe_whose_reader_has_gone_is_a_broken_pipe)
{
    int ends[2] = {-1, -1};
    ASSERT_EQ(_pipe(ends, 4096, _O_BINARY), 0);
    _close(ends[0]);
    errno = 0;
    const char byte = 'x';
    EXPECT_LT(platform_system_calls().write_some(ends[1], &byte, 1), 0);
    EXPECT_EQ(errno, EPIPE);
    _close(ends[1]);
}

// Where the environment names a folder on a small disk (FULL_DISK_FOLDER, a Unix path under wine,
// whose drive Z: is the root), writing lines there until it fails must fail for want of space:
// in text mode, as standard output is written, where the runtime's own error is EINVAL.
TEST(windows_write_errors, a_full_disk_is_no_space)
{
    const char* folder = std::getenv("FULL_DISK_FOLDER");
    if (folder == nullptr) {
        GTEST_SKIP() << "no FULL_DISK_FOLDER: a folder on a disk of a few megabytes";
    }
    const std::string path = (folder[0] == '/' ? "Z:" : "") + std::string(folder) + "/filled.bin";
    const int file = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, 0600);
    ASSERT_GE(file, 0) << path;
    std::vector<char> block(65536, 'x');
    for (std::size_t at = 9; at < block.size(); at += 10) {
        block[at] = '\n';
    }
    long written = 0;
    for (int blocks = 0; blocks < 4096 && written >= 0; ++blocks) {  // at most 256 MiB
        errno = 0;
        written = platform_system_calls().write_some(file, block.data(), block.size());
    }
    const int reported = errno;
    _close(file);
    std::remove(path.c_str());
    ASSERT_LT(written, 0) << "the disk never filled";
    EXPECT_EQ(reported, ENOSPC);
}

}  // namespace
