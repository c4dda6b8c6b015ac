// A fault sweep over the whole dialogue, as SQLite tests its I/O: for N = 1, 2, ... up to the
// number of system calls an undisturbed run makes, the Nth call fails once, in each way it can
// fail, and the whole dialogue runs (start value, count, result lines with a repeating tail handed
// to a pipe, the pause). The input is a stream whose read(2) is ours (fopencookie), so the C
// library's buffering and stream_character above it meet every fault too.
//
// A fault a call recovers from (an interruption, a channel not ready, a short transfer) must
// leave the output byte for byte the undisturbed run's, with status 0. A lasting one ends the run
// with status 1, a message in German plain ASCII, and output that is a true beginning of the
// undisturbed run's (then the pause, where the input failed).

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>

#include "closing_pause.h"
#include "cosine_step.h"
#include "run_iteration_dialogue.h"
#include "stream_character.h"

#ifdef __GLIBC__
#include <sys/types.h>

namespace {

enum class fault { lasting_error, interrupted, not_ready, short_transfer, nothing_transferred };
constexpr std::array<fault, 5> every_fault{fault::lasting_error, fault::interrupted,
                                           fault::not_ready, fault::short_transfer,
                                           fault::nothing_transferred};

const char* name_of(fault kind)
{
    switch (kind) {
        case fault::lasting_error:
            return "a lasting error";
        case fault::interrupted:
            return "EINTR";
        case fault::not_ready:
            return "EAGAIN";
        case fault::short_transfer:
            return "a short transfer";
        case fault::nothing_transferred:
            return "0";
    }
    return "";
}

constexpr int output_descriptor = 1;
constexpr int message_descriptor = 2;

// One run's faults and what arrived.
struct sweep_run {
    long calls = 0;    // calls of the table and of read(2) so far
    long fail_at = 0;  // the call that fails, 0 for none
    fault kind = fault::lasting_error;
    std::string failed_call;  // which call failed, for the test's messages
    std::string input;
    std::size_t input_read = 0;
    std::map<int, std::string> arrived;
    std::size_t spliced = 0;
};

sweep_run run;

// Counts the call; true when it is the one to fail, recording which it was.
bool fails_now(const char* call)
{
    if (++run.calls != run.fail_at) {
        return false;
    }
    run.failed_call = call;
    return true;
}

// A read, write or splice: the bytes taken (all, one, or none), or -1 with errno.
long transfer(const char* call, std::size_t size, int lasting_error_number)
{
    if (!fails_now(call)) {
        return static_cast<long>(size);
    }
    switch (run.kind) {
        case fault::lasting_error:
            errno = lasting_error_number;
            return -1;
        case fault::interrupted:
            errno = EINTR;
            return -1;
        case fault::not_ready:
            errno = EAGAIN;
            return -1;
        case fault::short_transfer:
            return size > 1 ? 1 : static_cast<long>(size);
        case fault::nothing_transferred:
            return 0;
    }
    return -1;
}

long sweep_write(int file_descriptor, const char* data, std::size_t size)
{
    const long taken = transfer("write", size, ENOSPC);
    if (taken > 0) {
        run.arrived[file_descriptor].append(data, static_cast<std::size_t>(taken));
    }
    return taken;
}

long sweep_splice(int file_descriptor, const char* data, std::size_t size)
{
    const long taken = transfer("vmsplice", size, ENOMEM);
    if (taken > 0) {
        run.arrived[file_descriptor].append(data, static_cast<std::size_t>(taken));
        run.spliced += static_cast<std::size_t>(taken);
    }
    return taken;
}

// read(2) of the input as a terminal gives it: one line at a time.
ssize_t sweep_read(void* /*cookie*/, char* buffer, std::size_t size)
{
    const std::size_t line_end = run.input.find('\n', run.input_read);
    const std::size_t line =
        (line_end == std::string::npos ? run.input.size() : line_end + 1) - run.input_read;
    const long taken = transfer("read", std::min(size, line), EIO);
    if (taken > 0) {
        run.input.copy(buffer, static_cast<std::size_t>(taken), run.input_read);
        run.input_read += static_cast<std::size_t>(taken);
    }
    return taken;
}

bool sweep_wait(const char* call)
{
    if (fails_now(call) && run.kind == fault::lasting_error) {
        errno = ENOSYS;
        return false;
    }
    return true;
}

bool sweep_wait_to_read(std::FILE* /*input*/)
{
    return sweep_wait("poll for input");
}

bool sweep_wait_to_write(int /*file_descriptor*/)
{
    return sweep_wait("poll for output");
}

int sweep_close(int /*file_descriptor*/)
{
    if (fails_now("close") &&
        (run.kind == fault::lasting_error || run.kind == fault::interrupted)) {
        errno = run.kind == fault::lasting_error ? EIO : EINTR;
        return -1;
    }
    return 0;
}

// A query that fails gives no value; the program then does without what it asked for.
bool query_fails(const char* call)
{
    return fails_now(call) && run.kind == fault::lasting_error;
}

std::array<std::array<char, 1U << 20U>, 2> page_store{};
std::size_t pages_handed_out = 0;

char* sweep_lasting_pages(std::size_t size)
{
    if (query_fails("mmap") || size > page_store[0].size() ||
        pages_handed_out == page_store.size()) {
        return nullptr;
    }
    return page_store.at(pages_handed_out++).data();
}

constexpr long default_pipe_capacity = 1L << 16U;
long pipe_capacity_now = default_pipe_capacity;

long sweep_pipe_capacity(int /*file_descriptor*/)
{
    return query_fails("F_GETPIPE_SZ") ? -1 : pipe_capacity_now;
}

long sweep_largest_pipe_capacity()
{
    return query_fails("pipe-max-size") ? -1 : 1L << 20U;
}

long sweep_set_pipe_capacity(int /*file_descriptor*/, long size)
{
    if (query_fails("F_SETPIPE_SZ")) {
        errno = EPERM;
        return -1;
    }
    pipe_capacity_now = std::max(pipe_capacity_now, size);
    return pipe_capacity_now;
}

const system_calls sweep_calls{
    .write_some = sweep_write,
    .read_character = stream_character,
    .unread_character = unread_stream_character,
    .wait_until_readable = sweep_wait_to_read,
    .wait_until_writable = sweep_wait_to_write,
    .close_descriptor = sweep_close,
    .splice_some = sweep_splice,
    .lasting_pages = sweep_lasting_pages,
    .pipe_capacity = sweep_pipe_capacity,
    .largest_pipe_capacity = sweep_largest_pipe_capacity,
    .set_pipe_capacity = sweep_set_pipe_capacity,
};

struct outcome {
    int status;
    std::string output;
    std::string messages;
    long calls;
    std::size_t spliced;
};

outcome run_with_fault(const std::string& input_text, long fail_at, fault kind)
{
    run = sweep_run{};
    run.fail_at = fail_at;
    run.kind = kind;
    run.input = input_text;
    pages_handed_out = 0;
    pipe_capacity_now = default_pipe_capacity;
    cookie_io_functions_t functions{sweep_read, nullptr, nullptr, nullptr};
    std::FILE* input = fopencookie(nullptr, "r", functions);
    const int status = run_iteration_dialogue_on(
        {&sweep_calls, input, output_descriptor, message_descriptor}, "title", cosine_step);
    std::fclose(input);
    return {status, run.arrived[output_descriptor], run.arrived[message_descriptor], run.calls,
            run.spliced};
}

bool plain_ascii_lines(const std::string& text)
{
    for (const char character : text) {
        if ((character < ' ' || character > '~') && character != '\n') {
            return false;
        }
    }
    return !text.empty() && text.back() == '\n';
}

// The cosine from 1 for enough steps that its repeating tail fills more than one block; the
// pause answered by RETURN, or meeting the end of the input.
class fault_sweep : public testing::TestWithParam<const char*> {};

TEST_P(fault_sweep, every_call_failing_once)
{
    const std::string input_text = GetParam();
    const outcome undisturbed = run_with_fault(input_text, 0, fault::lasting_error);
    ASSERT_EQ(undisturbed.status, 0) << undisturbed.messages;
    ASSERT_GT(undisturbed.spliced, 0U) << "the sweep must reach the splice of the tail";
    const std::string pause_end = std::string(closing_pause_text) + "\n";

    int runs = 0;
    int failed_runs = 0;
    std::map<std::string, int> calls_failed;
    for (long call = 1; call <= undisturbed.calls; ++call) {
        for (const fault kind : every_fault) {
            const outcome disturbed = run_with_fault(input_text, call, kind);
            ++runs;
            ++calls_failed[run.failed_call + ", " + name_of(kind)];
            const std::string where = "call " + std::to_string(call) + " (" + run.failed_call +
                                      ") failing with " + name_of(kind);
            const bool recoverable = kind == fault::interrupted || kind == fault::not_ready ||
                                     kind == fault::short_transfer;
            const bool must_fail = kind == fault::lasting_error &&
                                   (run.failed_call == "write" || run.failed_call == "read" ||
                                    run.failed_call == "close");
            EXPECT_FALSE(must_fail && disturbed.status == 0) << where << " went unreported";
            if (disturbed.status == 0 || recoverable) {
                EXPECT_EQ(disturbed.status, 0) << where << ": " << disturbed.messages;
                EXPECT_EQ(disturbed.messages, "") << where;
                EXPECT_TRUE(disturbed.output == undisturbed.output) << where << ": output differs";
                continue;
            }
            ++failed_runs;
            EXPECT_EQ(disturbed.status, 1) << where;
            EXPECT_TRUE(plain_ascii_lines(disturbed.messages))
                << where << ": " << disturbed.messages;
            std::string beginning = disturbed.output;
            if (beginning.ends_with(pause_end)) {
                beginning.resize(beginning.size() - pause_end.size());
            }
            EXPECT_TRUE(undisturbed.output.starts_with(beginning))
                << where << ": the output is no true beginning of the undisturbed run's";
        }
        if (testing::Test::HasFailure()) {
            break;  // one call's failures tell enough
        }
    }
    // The sweep reaches the lasting errors of writes, reads and the close.
    for (const char* lasting :
         {"write, a lasting error", "read, a lasting error", "close, a lasting error"}) {
        EXPECT_GT(calls_failed[lasting], 0) << lasting << " never met";
    }
    std::printf(
        "fault sweep: %ld calls, each failed in %zu ways: %d runs, %d ended with status 1\n",
        undisturbed.calls, every_fault.size(), runs, failed_runs);
}

INSTANTIATE_TEST_SUITE_P(dialogue, fault_sweep, testing::Values("1\n250000\n\n", "1\n250000\n"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "pause_answered"
                                                                : "input_ends_at_the_pause");
                         });

}  // namespace
#else
TEST(fault_sweep, every_call_failing_once)
{
    GTEST_SKIP() << "needs the GNU C library's fopencookie for a stream with our read(2)";
}
#endif
