#include "write_result_lines.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

#include "format_result_line.h"

// The whole state of a run is one single-precision value and the step keeps no state, so every
// run is eventually periodic: the cosine run ends in a two-value cycle near 0.739085, the linear
// run at an infinity or a NaN. Once the period is known, its lines are formatted once and written
// over and over in large blocks: the largest count then costs little more than its bytes.

namespace {

// One block of repeated lines; a period is repeated only while its text fits in it, which every
// period up to the longest does (4096 lines of at most 49 bytes).
constexpr std::size_t repeat_block_capacity = std::size_t{1} << 20U;
constexpr std::uint64_t longest_repeated_period = 4096;

std::uint32_t bits_of(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Writes the next `remaining` lines of a run whose values repeat with `period` from `current` on:
// the value after `current` is the first of the period.
bool write_repeating_lines(output_buffer& output, step_function step, float current,
                           std::uint64_t period, std::int64_t remaining)
{
    if (remaining <= 0) {
        return !output.failed;
    }
    std::vector<char> block(repeat_block_capacity);
    std::vector<std::size_t> line_ends(period);  // end of each line of the period in the block
    std::size_t period_bytes = 0;
    for (std::size_t line = 0; line < period; ++line) {
        current = step(current);
        period_bytes += format_result_line(current, block.data() + period_bytes);
        line_ends[line] = period_bytes;
    }
    const std::size_t periods_per_block = block.size() / period_bytes;
    for (std::size_t copy = 1; copy < periods_per_block; ++copy) {
        std::copy_n(block.data(), period_bytes, block.data() + copy * period_bytes);
    }

    const auto lines_per_block = static_cast<std::int64_t>(periods_per_block * period);
    const std::string_view whole_block(block.data(), periods_per_block * period_bytes);
    for (; remaining >= lines_per_block; remaining -= lines_per_block) {
        if (!write_through(output, whole_block)) {
            return false;
        }
    }
    // Every block begins at the same point of the period, so the last lines are a prefix of it.
    const auto whole_periods = static_cast<std::size_t>(remaining) / period;
    const auto extra_lines = static_cast<std::size_t>(remaining) % period;
    const std::size_t tail_bytes =
        whole_periods * period_bytes + (extra_lines > 0 ? line_ends[extra_lines - 1] : 0);
    return write_through(output, whole_block.substr(0, tail_bytes));
}

}  // namespace

bool write_result_lines(output_buffer& output, step_function step, float start, std::int32_t count)
{
    // Brent's cycle detection on bit patterns. Invariant: `checkpoint` holds the value `distance`
    // steps before the current one. Equal bits mean equal futures, so once the current value
    // equals the checkpoint the run repeats with period `distance` from here on. The checkpoint
    // moves to the current value whenever `distance` reaches `power`, which then doubles: the
    // period is found within a few times the length of the run's tail and period.
    std::uint32_t checkpoint = bits_of(start);
    std::uint64_t power = 1;
    std::uint64_t distance = 0;
    bool looking_for_period = true;

    float current = start;
    for (std::int64_t done = 0; done < count;) {
        current = step(current);
        ++done;
        char* const line = reserve_output(output, max_result_line_length);
        if (line == nullptr) {
            return false;
        }
        commit_output(output, format_result_line(current, line));

        if (!looking_for_period) {
            continue;
        }
        ++distance;
        if (bits_of(current) == checkpoint) {
            if (distance <= longest_repeated_period) {
                return write_repeating_lines(output, step, current, distance, count - done);
            }
            looking_for_period = false;  // a period too long to repeat from one block
        } else if (distance == power) {
            checkpoint = bits_of(current);
            power *= 2;
            distance = 0;
        }
    }
    return !output.failed;
}
