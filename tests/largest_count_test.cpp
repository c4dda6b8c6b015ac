// The largest count: exactly 2147483647 result lines, then the pause. About 21.5 GB pass through
// a pipe, which the repeating tail, handed over block by block, makes possible in seconds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "spawn_program.h"

namespace {

struct counted_output {
    std::uint64_t line_breaks = 0;
    std::string last_bytes;
    int exit_status = -1;
};

counted_output count_output(const char* program, const std::string& input)
{
    const pipe_ends input_pipe = make_pipe();
    const pipe_ends output_pipe = make_pipe();
    fcntl(output_pipe.read_end, F_SETPIPE_SZ, 1 << 20);  // fewer switches between the processes

    const pid_t child = spawn_program(program, {input_pipe.read_end, output_pipe.write_end});
    close(input_pipe.read_end);
    close(output_pipe.write_end);
    EXPECT_EQ(write(input_pipe.write_end, input.data(), input.size()),
              static_cast<ssize_t>(input.size()));
    close(input_pipe.write_end);

    counted_output counted;
    std::vector<char> chunk(1 << 20);
    for (ssize_t got; (got = read(output_pipe.read_end, chunk.data(), chunk.size())) > 0;) {
        const auto end = chunk.begin() + got;
        counted.line_breaks += static_cast<std::uint64_t>(std::count(chunk.begin(), end, '\n'));
        counted.last_bytes.append(chunk.data(), static_cast<std::size_t>(got));
        if (counted.last_bytes.size() > 4096) {
            counted.last_bytes.erase(0, counted.last_bytes.size() - 200);
        }
    }
    close(output_pipe.read_end);
    counted.exit_status = exit_status_of(wait_status_of(child));
    return counted;
}

TEST(largest_count, writes_exactly_2147483647_result_lines)
{
    const counted_output counted = count_output(ATTRACTOR_PATH, "1\n2147483647\n");
    EXPECT_EQ(counted.exit_status, 0);
    // The title, two prompts, the result lines and the pause, which ends its line at the end of
    // input.
    EXPECT_EQ(counted.line_breaks, 2147483647ULL + 4);
    EXPECT_TRUE(counted.last_bytes.ends_with(
        "0.739085 \n0.739085 \n0.739085 \nZum Beenden RETURN-Taste druecken . . .\n"))
        << counted.last_bytes;
}

}  // namespace
