// Where a run starts writing from blocks, for tests that aim at the block boundaries: the step at
// which its period is found, and how many lines a block of that period holds.
#pragma once

#include <cstdint>

#include "format_result_line.h"
#include "period_finder.h"
#include "repeating_tail.h"
#include "step_function.h"

struct tail_layout {
    std::int64_t lines_before;  // result lines written one by one before the blocks
    std::int64_t lines_per_block;
};

// Only for runs whose period is at most longest_tail_period.
inline tail_layout tail_layout_of(step_function step, float start)
{
    period_finder finder = start_finding_period(start);
    float current = start;
    std::int64_t step_number = 0;
    std::uint64_t period = 0;
    while (period == 0) {
        current = step(current);
        ++step_number;
        period = period_after(finder, current);
    }
    std::size_t period_bytes = 0;
    char line[max_result_line_length];
    for (std::uint64_t line_number = 0; line_number < period; ++line_number) {
        current = step(current);
        period_bytes += format_result_line(current, line);
    }
    return {step_number, lines_per_tail_block(period, period_bytes)};
}
