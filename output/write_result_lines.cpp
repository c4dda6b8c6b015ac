#include "write_result_lines.h"

#include "format_result_line.h"
#include "period_finder.h"
#include "repeating_tail.h"

// Steps and formats line by line until the run's period is known; from there on the run's
// repeating tail is written from the tail block, so that the largest count costs little more
// than its bytes. A period too long for the block is never looked for again.
bool write_result_lines(output_buffer& output, step_function step, float start, std::int32_t count)
{
    period_finder finder = start_finding_period(start);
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

        if (looking_for_period) {
            const std::uint64_t period = period_after(finder, current);
            if (period > 0 && period <= longest_tail_period) {
                return write_repeating_tail(output, step, current, period, count - done);
            }
            looking_for_period = period == 0;
        }
    }
    return !output.failed;
}
