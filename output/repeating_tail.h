// The repeating tail of a run: once the values repeat, the lines of one period are formatted
// once into the tail block, which holds as many whole periods as fit, and the block is written
// over and over.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format_result_line.h"
#include "output_buffer.h"
#include "step_function.h"

// The capacity of the tail block.
inline constexpr std::size_t tail_block_capacity = std::size_t{1} << 20U;

// The longest period written as a repeating tail; a longer one is stepped and formatted line by
// line.
inline constexpr std::uint64_t longest_tail_period = 4096;

// Every period up to the longest fits in the block at least once, however long its lines.
static_assert(longest_tail_period * max_result_line_length <= tail_block_capacity);

// The lines the tail block holds for a period of `period` lines of `period_bytes` bytes in all:
// as many whole periods as fit.
constexpr std::int64_t lines_per_tail_block(std::uint64_t period, std::size_t period_bytes)
{
    return static_cast<std::int64_t>(tail_block_capacity / period_bytes * period);
}

// Writes the next `remaining` lines of a run whose values repeat with `period` (1 to
// longest_tail_period) from `current` on: the value after `current` is the first of the period.
// Returns false once output has failed.
bool write_repeating_tail(output_buffer& output, step_function step, float current,
                          std::uint64_t period, std::int64_t remaining);
