// The repeating tail into a pipe (handed over by vmsplice on Linux) gives the same bytes as into a
// file (write), at the block boundaries too; a reader that goes away ends the program as a write
// would: by SIGPIPE, or with the reason when SIGPIPE is ignored.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "case_table.h"
#include "cosine_step.h"
#include "spawn_program.h"
#include "tail_layout.h"

namespace {

using case_table::PrintTo;

struct finished_run {
    std::string output;  // empty when the output went elsewhere
    std::string errors;
    int status;  // the raw wait status
};

enum class destination {
    pipe,
    file,
    null_device,
    pipe_closed_early,
    pipe_non_blocking_slow_reader,  // the pipe in O_NONBLOCK mode, read 4 KiB at a time
    file_of_limited_size,           // a file under a size limit of 4096 bytes (ulimit -f)
    packet_pipe,                    // a pipe in packet mode (O_DIRECT), read 64 KiB at a time
    packet_pipe_small_reader,       // the same, read 999 bytes at a time
    direct_file,                    // a file opened with O_DIRECT (writes aligned to blocks)
};

constexpr rlim_t file_size_limit = 4096;

void ignore_sigpipe()
{
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));  // kept across exec
}

void limit_file_size()
{
    const rlimit limit{file_size_limit, file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A pipe whose writes arrive as packets: a read that asks for less than a packet loses the
// packet's rest.
pipe_ends make_packet_pipe()
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_DIRECT | O_CLOEXEC) != 0) {
        return {-1, -1};
    }
    return {ends[0], ends[1]};
}

// Runs the attractor with `input`, its standard output going to `where`. With a pipe closed
// early the reader takes one line's worth of bytes and closes its end.
finished_run run_attractor(const std::string& input, destination where, bool ignore_sigpipe_too)
{
    const pipe_ends input_pipe = make_pipe();
    const bool packets =
        where == destination::packet_pipe || where == destination::packet_pipe_small_reader;
    const pipe_ends output_pipe = packets ? make_packet_pipe() : make_pipe();
    std::FILE* errors = std::tmpfile();
    std::FILE* file = std::tmpfile();
    // A file system of disks takes O_DIRECT; /tmp may be one in memory, which refuses it.
    const char* const direct_path = "direct_output.txt";
    const int direct =
        where == destination::direct_file
            ? open(direct_path, O_WRONLY | O_CREAT | O_TRUNC | O_DIRECT | O_CLOEXEC, 0600)
            : -1;
    const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);

    if (where == destination::pipe_non_blocking_slow_reader) {
        fcntl(output_pipe.write_end, F_SETFL, O_NONBLOCK);
    }
    const bool to_pipe = where == destination::pipe || where == destination::pipe_closed_early ||
                         where == destination::pipe_non_blocking_slow_reader || packets;
    const bool to_file = where == destination::file || where == destination::file_of_limited_size;
    int output = to_pipe ? output_pipe.write_end : (to_file ? fileno(file) : null_device);
    if (where == destination::direct_file) {
        output = direct;
    }
    child_preparation prepare = nullptr;
    if (where == destination::file_of_limited_size) {
        prepare = limit_file_size;
    } else if (ignore_sigpipe_too) {
        prepare = ignore_sigpipe;
    }
    const pid_t child =
        spawn_program(ATTRACTOR_PATH, {input_pipe.read_end, output, fileno(errors)}, prepare);
    close(input_pipe.read_end);
    close(output_pipe.write_end);
    close(null_device);
    EXPECT_EQ(write(input_pipe.write_end, input.data(), input.size()),
              static_cast<ssize_t>(input.size()));
    close(input_pipe.write_end);

    finished_run run{{}, {}, 0};
    std::vector<char> chunk(1 << 16);
    if (where == destination::pipe_closed_early) {
        EXPECT_GT(read(output_pipe.read_end, chunk.data(), 10), 0);
    } else if (where == destination::packet_pipe_small_reader) {
        for (ssize_t got; (got = read(output_pipe.read_end, chunk.data(), 999)) > 0;) {
            run.output.append(chunk.data(), static_cast<std::size_t>(got));
        }
    } else if (where == destination::pipe_non_blocking_slow_reader) {
        for (ssize_t got; (got = read(output_pipe.read_end, chunk.data(), 4096)) > 0;) {
            run.output.append(chunk.data(), static_cast<std::size_t>(got));
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    } else {
        for (ssize_t got; (got = read(output_pipe.read_end, chunk.data(), chunk.size())) > 0;) {
            run.output.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    close(output_pipe.read_end);
    run.status = wait_status_of(child);

    const auto contents = [&chunk](std::FILE* stream) {
        std::string text;
        std::rewind(stream);
        for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), stream)) > 0;) {
            text.append(chunk.data(), got);
        }
        std::fclose(stream);
        return text;
    };
    run.errors = contents(errors);
    const std::string written = contents(file);
    if (where == destination::file || where == destination::file_of_limited_size) {
        run.output = written;
    }
    if (direct >= 0) {
        close(direct);
        std::FILE* direct_file = std::fopen(direct_path, "rb");
        run.output = direct_file == nullptr ? std::string() : contents(direct_file);
        std::remove(direct_path);
    }
    return run;
}

// Where the cosine run from 1 starts writing from blocks, and how many lines a block holds.
const tail_layout cosine_tail = tail_layout_of(cosine_step, 1.0F);
const std::int64_t lines_per_block = cosine_tail.lines_per_block;

struct boundary_case {
    const char* why;
    std::int64_t lines_after_tail_start;
};

class pipe_output : public testing::TestWithParam<boundary_case> {};

TEST_P(pipe_output, bytes_of_file_and_dev_null)
{
    const std::int64_t count = cosine_tail.lines_before + GetParam().lines_after_tail_start;
    const std::string input = "1\n" + std::to_string(count) + "\n";
    const finished_run through_pipe = run_attractor(input, destination::pipe, false);
    const finished_run into_file = run_attractor(input, destination::file, false);
    const finished_run into_null = run_attractor(input, destination::null_device, false);

    for (const finished_run* run : {&through_pipe, &into_file, &into_null}) {
        EXPECT_TRUE(WIFEXITED(run->status) && WEXITSTATUS(run->status) == 0) << run->errors;
        EXPECT_EQ(run->errors, "");
    }
    EXPECT_EQ(through_pipe.output.size(), into_file.output.size());
    EXPECT_TRUE(through_pipe.output == into_file.output) << "the bytes differ";
    const std::size_t header_lines = 3;
    const auto line_breaks = static_cast<std::int64_t>(
        std::count(into_file.output.begin(), into_file.output.end(), '\n'));
    EXPECT_EQ(line_breaks, static_cast<std::int64_t>(header_lines) + count + 1);
}

INSTANTIATE_TEST_SUITE_P(
    blocks, pipe_output,
    testing::Values(boundary_case{"no line from a block", 0},
                    boundary_case{"one line short of a whole block", lines_per_block - 1},
                    boundary_case{"exactly a block", lines_per_block},
                    boundary_case{"a block and one line", lines_per_block + 1},
                    boundary_case{"several blocks and a part", 5 * lines_per_block + 777}),
    case_table::row_name);

TEST(pipe_output, count_zero_writes_no_result_line)
{
    const finished_run run = run_attractor("1\n0\n", destination::pipe, false);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 4);
}

TEST(pipe_output, a_reader_that_goes_away_ends_the_program_by_sigpipe)
{
    const finished_run run =
        run_attractor("1\n2147483647\n", destination::pipe_closed_early, false);
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), SIGPIPE);
}

TEST(pipe_output, with_sigpipe_ignored_the_reason_is_reported)
{
    const finished_run run = run_attractor("1\n2147483647\n", destination::pipe_closed_early, true);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.errors,
              "Fehler beim Schreiben der Ausgabe: der Empfaenger hat die Verbindung geschlossen\n");
}

// A pipe some other program left in non-blocking mode only makes the writer wait, as a blocking
// pipe would; every byte arrives.
TEST(pipe_output, a_non_blocking_pipe_to_a_slow_reader_gets_every_byte)
{
    const std::string input = "1\n100000\n";
    const finished_run slow =
        run_attractor(input, destination::pipe_non_blocking_slow_reader, false);
    const finished_run plain = run_attractor(input, destination::file, false);
    EXPECT_TRUE(WIFEXITED(slow.status) && WEXITSTATUS(slow.status) == 0) << slow.errors;
    EXPECT_EQ(slow.errors, "");
    EXPECT_EQ(slow.output.size(), plain.output.size());
    EXPECT_TRUE(slow.output == plain.output) << "the bytes differ";
}

// A pipe in packet mode keeps each write as packets, and a read that asks for less than a
// packet loses its rest; a file opened with O_DIRECT refuses writes not aligned to its blocks.
// The program writes its output as a stream to both (direct I/O switched off): every byte
// arrives, for a reader of any size.
struct direct_io_case {
    const char* why;
    destination where;
};

class direct_io : public testing::TestWithParam<direct_io_case> {};

TEST_P(direct_io, every_byte_arrives)
{
    if (GetParam().where == destination::direct_file) {
        const int probe = open("direct_probe.txt", O_WRONLY | O_CREAT | O_DIRECT | O_CLOEXEC, 0600);
        if (probe < 0) {
            GTEST_SKIP() << "the build folder's file system takes no O_DIRECT";
        }
        close(probe);
        std::remove("direct_probe.txt");
    }
    const std::string input =
        "1\n" + std::to_string(cosine_tail.lines_before + 5 * lines_per_block + 777) + "\n";
    const finished_run direct = run_attractor(input, GetParam().where, false);
    const finished_run plain = run_attractor(input, destination::file, false);
    EXPECT_TRUE(WIFEXITED(direct.status) && WEXITSTATUS(direct.status) == 0) << direct.errors;
    EXPECT_EQ(direct.errors, "");
    EXPECT_EQ(direct.output.size(), plain.output.size());
    EXPECT_TRUE(direct.output == plain.output) << "the bytes differ";
}

INSTANTIATE_TEST_SUITE_P(
    pipe_output, direct_io,
    testing::Values(direct_io_case{"packet_pipe_read_64_kib_at_a_time", destination::packet_pipe},
                    direct_io_case{"packet_pipe_read_999_bytes_at_a_time",
                                   destination::packet_pipe_small_reader},
                    direct_io_case{"file_opened_with_o_direct", destination::direct_file}),
    case_table::row_name);

// Beyond the file size limit the write fails with EFBIG instead of the process ending by
// SIGXFSZ: the reason is reported, and the file holds a true prefix of the output.
TEST(pipe_output, a_file_size_limit_is_reported_as_a_write_error)
{
    const std::string input = "1\n100000\n";
    const finished_run limited = run_attractor(input, destination::file_of_limited_size, false);
    const finished_run plain = run_attractor(input, destination::file, false);
    ASSERT_TRUE(WIFEXITED(limited.status)) << "ended by signal " << WTERMSIG(limited.status);
    EXPECT_EQ(WEXITSTATUS(limited.status), 1);
    EXPECT_EQ(limited.errors, "Fehler beim Schreiben der Ausgabe: die Datei wuerde zu gross\n");
    EXPECT_EQ(limited.output.size(), file_size_limit);
    EXPECT_EQ(limited.output, plain.output.substr(0, limited.output.size()));
}

// Programs run one after the other on one input file, as in (attractor; repeller) < file: each
// leaves the file's offset after what it consumed, so the next finds its own lines.
TEST(pipe_output, programs_in_turn_on_one_input_file_each_read_their_own_lines)
{
    std::FILE* input = std::tmpfile();
    const std::string lines = "1\n2\n\n0.5\n3\n\n";
    std::fwrite(lines.data(), 1, lines.size(), input);
    std::fflush(input);
    lseek(fileno(input), 0, SEEK_SET);
    std::FILE* output = std::tmpfile();
    for (const char* program : {ATTRACTOR_PATH, REPELLER_PATH}) {
        const pid_t child = spawn_program(program, {fileno(input), fileno(output), -1});
        EXPECT_EQ(exit_status_of(wait_status_of(child)), 0) << program;
    }
    std::string text(4096, '\0');
    text.resize(static_cast<std::size_t>(pread(fileno(output), text.data(), text.size(), 0)));
    std::fclose(input);
    std::fclose(output);
    EXPECT_NE(text.find("0.540302 \n0.857553 \nZum Beenden"), std::string::npos) << text;
    EXPECT_NE(text.find("3.500000 \n36.500000 \n399.500000 \nZum Beenden"), std::string::npos)
        << text;
}

}  // namespace
